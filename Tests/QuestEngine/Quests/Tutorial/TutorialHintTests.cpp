/*
 * Runs the tutorial hint in a whole scene, from the raised step event to the closed window.
 * Raising Show with a step makes the listener call the controller, which fills the message, panel
 * and arrow and may lift a shop button above the backdrop. Taps go through the interface at screen
 * positions, so what lies on top decides who receives them. Closing plays a tween whose completion
 * wiring first frees the caught button and then writes "closed" to the journal. Tests run frames
 * between these stages, because opening and closing take time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Tutorial/TutorialController.h"
#include "QuestEngine/Quests/Tutorial/TutorialEvents.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

// Three steps: one with an arrow, one without, and one that catches the shop's button. Two count
// their completions.
const char* stepAssets = R"(assets:
  Show: {GameEventStep: {}}
  Button: {TransformVariable: {}}
  Completed: {IntVariable: {}}
  Point:
    Step:
      message: Walk
      arrow_value: [300, 200, 135]
      popup_position: [-100, 50]
      _onComplete: [{target: $Data/Tutorial/Completed, call: Increment, with: []}]
  Plain:
    Step: {message: Eat, show_arrow: false, popup_position: [0, -80]}
  Catch:
    Step:
      message: Upgrade
      arrow_value: [900, 400, 90]
      _targetButton: $Data/Tutorial/Button
      _onComplete: [{target: $Data/Tutorial/Completed, call: Increment, with: []}]
)";

// A shop canvas whose middle button is the one to catch, and the hint over it: a dimmed backdrop
// that takes every press, the window with its panel and arrow, and the layer above them all.
const char* hintScene = R"(entities:
  - {name: Ears, components: [{Recorder: {}}]}
  - name: Shop
    components: [{Canvas: {}}]
    children:
      - {name: Left, components: [{RectTransform: {}}]}
      - name: Upgrade
        scale: [0.8, 0.8, 1]
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [900, 300], sizeDelta: [200, 120]}
          - Image: {}
          - Button: {onClick: [{target: /Ears:Recorder, call: Say, with: upgrade}]}
          - TransformVariableSetter: {variable: $Data/Tutorial/Button}
      - {name: Right, components: [{RectTransform: {}}]}
  - name: Hint
    components:
      - Canvas: {sortOrder: 5}
      - TutorialController:
          popupAnimtion: Window
          message: Window/Panel/Message
          _back: Above
          _closeButtonEntity: Window/Panel/Close
          arrow: Window/Arrow
          popup: Window/Panel
      - GameEventListenerStep:
          Event: $Data/Tutorial/Show
          debug: true
          Responce: [{target: ".:TutorialController", call: ShowStep}]
    children:
      - name: Back
        active: false
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - Image: {color: [0, 0, 0, 0]}
      - name: Window
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          - PopupAnimationTween:
              _back: ../Back
              _onCloseComplete:
                - {target: "..:TutorialController", call: FreeButton}
                - {target: /Ears:Recorder, call: Say, with: closed}
        children:
          - name: Panel
            components: [{RectTransform: {sizeDelta: [600, 240]}}, {Image: {}}]
            children:
              - {name: Message, components: [{RectTransform: {}}, {Label: {}}]}
              - name: Close
                components:
                  - RectTransform: {sizeDelta: [80, 80]}
                  - Image: {}
                  - Button: {onClick: [{target: "/Hint/Window:PopupAnimationTween", call: Close}]}
          - name: Arrow
            components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], sizeDelta: [120, 80]}}, {Image: {raycastTarget: false}}]
      - name: Above
        components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}]
)";

class TutorialHintTest : public WorldTest {
protected:
    // Assets and scene are written before the engine starts and loads them, and the screen size is
    // set before the scene is loaded. The one frame at the end lets the scene run once before a
    // test touches it.
    TutorialHintTest() {
        Write("Data/Tutorial.yaml", stepAssets);
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        Write("Scenes/Main.yaml", hintScene);
        Start();
        Engine::Interface::SetScreenSize({1920, 1080});
        Engine().LoadScene("Main");
        Frames(1);
    }
    QuestEngine::Step& Step(const std::string& name) {
        return Engine().Assets().Load<QuestEngine::Step>("Data/Tutorial/" + name);
    }
    // Raises the same event the scene's listener waits for, so a test covers the wiring as well as
    // the controller.
    void Show(const std::string& step) {
        Engine().Assets().Load<QuestEngine::GameEventStep>("Data/Tutorial/Show").Raise(&Step(step));
    }
    // Counts completions through the Increment call wired into the steps Point and Catch; Plain
    // has no such wiring and leaves the number alone.
    int Completed() {
        return Engine().Assets().Load<GameCore::IntVariable>("Data/Tutorial/Completed").Value();
    }
    // Presses and releases at the centre of the rectangle. The path only supplies a position: if
    // something else covers that spot, it gets the press instead.
    void Tap(const std::string& path) {
        const glm::vec2 at = Get<Engine::RectTransform>(path).ScreenRect().Center();
        Engine::Interface::Pointer(0, at, Engine::PointerPhase::Began);
        Engine::Interface::Pointer(0, at, Engine::PointerPhase::Ended);
    }
    // Returns the journal and leaves it empty, so entries are not seen twice.
    Strings Heard() { return std::exchange(Recorder::Journal(), {}); }
    // Judges by the backdrop, which the scene starts switched off. It says nothing about whether
    // the tween has finished.
    bool Open() { return At("/Hint/Back").ActiveSelf(); }
};

TEST_F(TutorialHintTest, AStepOpensTheHintWithItsMessageAndArrowAndCompletesWhileItShows) {
    Engine::LogCapture capture;
    Show("Point");
    // Read before a single frame has run, so completion cannot be waiting for the tween or for a
    // press.
    EXPECT_EQ(Completed(), 1) << "at once, while the hint shows";
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines()[0].text.find("Raised On"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("Point"), std::string::npos) << capture.Lines()[0].text;
    // Gives the opening tween time to end; the window's scale must have settled at exactly 1.
    Frames(30);
    EXPECT_TRUE(Open());
    EXPECT_FLOAT_EQ(At("/Hint/Window").GetTransform().LocalScale().x, 1);
    EXPECT_EQ(Get<Engine::Label>("/Hint/Window/Panel/Message").Text(), "Walk");
    EXPECT_EQ(Get<Engine::RectTransform>("/Hint/Window/Panel").AnchoredPosition(), glm::vec2(-100, 50));
    auto& arrow = Get<Engine::RectTransform>("/Hint/Window/Arrow");
    EXPECT_TRUE(arrow.GetEntity().ActiveSelf());
    // The first two numbers of arrow_value, 300 and 200, are the place, and the third, 135, is the
    // turn in degrees about z.
    EXPECT_EQ(arrow.AnchoredPosition(), glm::vec2(300, 200));
    EXPECT_NEAR(Engine::EulerAngles(arrow.GetTransform().Rotation()).z, 135, 0.01f);
    EXPECT_TRUE(At("/Hint/Window/Panel/Close").ActiveSelf()) << "no button caught: its own close shows";

    // A step without an arrow hides it and leaves its place and turn as they were.
    Show("Plain");
    // The hint is still open from Point: a new step replaces its content without closing it first.
    EXPECT_FALSE(arrow.GetEntity().ActiveSelf());
    EXPECT_EQ(arrow.AnchoredPosition(), glm::vec2(300, 200));
    EXPECT_NEAR(Engine::EulerAngles(arrow.GetTransform().Rotation()).z, 135, 0.01f);
    EXPECT_EQ(Get<Engine::Label>("/Hint/Window/Panel/Message").Text(), "Eat");

    Frames(30);
    Tap("/Hint/Window/Panel/Close");
    Frames(30);
    EXPECT_FALSE(Open());
    // FreeButton is wired to the close as well and runs here with no button caught, which must do
    // no harm.
    EXPECT_EQ(Heard(), (Strings{"Ears:closed"}));
}

TEST_F(TutorialHintTest, ACaughtButtonIsTheOneWayOutAndGoesHomeAfterTheHintClosed) {
    Engine::Entity& button = At("/Shop/Upgrade");
    auto& rect = *button.GetComponent<Engine::RectTransform>();
    // Taken before the step lifts the button, to compare with its place under the new parent.
    const glm::vec2 screen = rect.ScreenPosition();
    Show("Catch");
    Frames(30);
    // The hint's own close button is hidden, so that the player has to press the caught one.
    EXPECT_FALSE(At("/Hint/Window/Panel/Close").ActiveSelf());
    EXPECT_EQ(button.Parent(), &At("/Hint/Above"));
    // In the shop the button is scaled to 0.8; lifted, it stands at full size.
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1));
    // The parent and the scale have both changed, so the screen position has to be carried over to
    // keep the button where the player saw it.
    EXPECT_NEAR(glm::distance(rect.ScreenPosition(), screen), 0, 0.01f) << "lifted where it stood";

    Tap("/Hint/Back");
    Frames(30);
    EXPECT_TRUE(Open()) << "the backdrop takes every other press";
    EXPECT_TRUE(Heard().empty());

    // The path follows the new parent: while caught, the button is no longer found under /Shop.
    Tap("/Hint/Above/Upgrade");
    // Heard before another frame runs, so the button's action does not wait for the hint to close.
    EXPECT_EQ(Heard(), (Strings{"Ears:upgrade"})) << "the button's own action";
    Frames(30);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Heard(), (Strings{"Ears:closed"}));
    // Allows one more frame after the closed entry before the button's return is checked.
    Frames(1);
    EXPECT_EQ(button.Parent(), &At("/Shop"));
    // Left is 0, Upgrade 1 and Right 2. Simply adding the button back to the shop would put it
    // last, at 2.
    EXPECT_EQ(button.SiblingIndex(), 1) << "between its old neighbours";
    // The component that marks a caught button must be gone, or later presses in the shop would
    // still be tied to the hint.
    EXPECT_EQ(button.GetComponent<QuestEngine::TutorialButton>(), nullptr);
    // Still the one completion from when the step was shown; pressing the button adds no second.
    EXPECT_EQ(Completed(), 1);

    // Home again, it is an ordinary button.
    Tap("/Shop/Upgrade");
    Frames(30);
    // Only the button's own entry is heard, with no "closed" after it.
    EXPECT_EQ(Heard(), (Strings{"Ears:upgrade"}));
}

// The button's setter empties the variable while its display is hidden.
TEST_F(TutorialHintTest, AStepWhoseButtonIsNotOnTheScreenIsAnOrdinaryHintAndLeavesTheButtonAlone) {
    Engine::Entity& button = At("/Shop/Upgrade");
    button.SetActive(false);
    Show("Catch");
    // Switched on again only after the step was shown: the controller has made its choice by then
    // and must not catch the button late.
    button.SetActive(true);
    Frames(30);
    EXPECT_TRUE(Open());
    // With no button caught, the hint has to offer its own way out.
    EXPECT_TRUE(At("/Hint/Window/Panel/Close").ActiveSelf());
    EXPECT_EQ(Completed(), 1);
    Tap("/Hint/Window/Panel/Close");
    Frames(30);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Heard(), (Strings{"Ears:closed"}));
    EXPECT_EQ(button.Parent(), &At("/Shop")) << "freeing finds nothing it caught";
    EXPECT_EQ(button.SiblingIndex(), 1);
}

TEST_F(TutorialHintTest, ReadingTheHintBackGivesTheStepThatWasLoaded) {
    auto& controller = Get<QuestEngine::TutorialController>("/Hint");
    // Calls the controller directly and not through the event, which fills the hint without
    // showing it.
    controller.LoadStep(&Step("Point"));
    EXPECT_FALSE(Open()) << "loading opens nothing";
    // Point is wired to count its completion, so zero shows that loading alone does not complete a
    // step.
    EXPECT_EQ(Completed(), 0);
    // Builds a step from what the hint now holds, the reverse of LoadStep.
    QuestEngine::Step* read = controller.ReadStep();
    EXPECT_EQ(read->Message(), "Walk");
    EXPECT_EQ(read->Popup_position(), glm::vec2(-100, 50));
    EXPECT_EQ(read->ArrowPosition(), glm::vec2(300, 200));
    // The angle passes through the arrow's rotation and back, so it is compared with a tolerance.
    EXPECT_NEAR(read->ArrowRotation().z, 135, 0.01f);
    // Point does not set show_arrow, so this also shows that a step has its arrow unless told
    // otherwise.
    EXPECT_TRUE(read->Show_arrow());

    controller.LoadStep(&Step("Plain"));
    // Loading Plain after Point must switch the arrow off again, or the earlier step would show
    // through when read back.
    EXPECT_FALSE(controller.ReadStep()->Show_arrow());
}

}  // namespace
}  // namespace Tests
