/*
 * Follows pointers from a screen position to the element hit and on to the button that reacts. Hit
 * asks the raycast directly, while CountClicks hooks the buttons so that the order of clicks can
 * be compared. Most tests share the two-canvas scene below; one builds world canvases seen by a
 * camera. Reports go in either directly through Interface or through Input, where a frame has to
 * run before the widgets are checked.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Values/Math.h"
#include "Tests/Engine/UI/InterfaceTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// Two screen canvases over each other; the front one (sort order 5) is written first. The back
// canvas holds two overlapping buttons, a masked button and a button under a group that blocks nothing.
const char* stackScene = R"(
entities:
  - name: Front
    components:
      - Canvas: {sortOrder: 5}
    children:
      - name: Cover
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 0], sizeDelta: [100, 100]}
          - Image: {}
          - Button: {}
  - name: Back
    components:
      - Canvas: {}
    children:
      - name: Under
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [50, 50], sizeDelta: [200, 200]}
          - Image: {}
          - Button: {}
      - name: Over
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [150, 150], sizeDelta: [200, 200]}
          - Image: {}
          - Button: {}
        children:
          - name: Label
            components:
              - RectTransform: {sizeDelta: [50, 50]}
              - Image: {}
      - name: Window
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [1000, 0], sizeDelta: [100, 100]}
          - Image: {raycastTarget: false}
          - RectMask: {}
        children:
          - name: Masked
            components:
              - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [50, 50], sizeDelta: [200, 200]}
              - Image: {}
              - Button: {}
      - name: Ghost
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [1500, 0], sizeDelta: [100, 100]}
          - CanvasGroup: {blocksRaycasts: false}
          - Image: {}
          - Button: {}
)";

class PointerEventTest : public InterfaceTest {
protected:
    /// Counts the clicks of every button in the scene by name.
    void CountClicks() {
        // The paths are those of stackScene, and Get throws on one that is not there, so this must
        // follow StartScene with that scene.
        for (const char* path :
             {"/Front/Cover", "/Back/Under", "/Back/Over", "/Back/Window/Masked", "/Back/Ghost"}) {
            Engine::Button& button = Get<Engine::Button>(path);
            // The listener keeps its own copy of the path, since the loop variable is gone by the
            // time a click arrives. It also writes to this fixture's list, so clicks are recorded
            // in the order they fire.
            button.OnClick().AddListener(&button,
                                         [this, name = std::string(path)] { clicks.push_back(name); });
        }
    }
    // Gives the entity path of the graphic under the point, or an empty string when nothing is
    // hit, so a miss can be compared like a hit.
    std::string Hit(glm::vec2 at) {
        Engine::Graphic* graphic = Engine::Interface::Raycast(at);
        return graphic ? graphic->GetEntity().Path() : "";
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerEventTest, HitsTheTopmostElementThroughCanvasOrderMasksAndGroups) {
    StartScene(stackScene);
    EXPECT_EQ(Hit({60, 60}), "/Front/Cover") << "the higher sort order wins though written first";
    // Cover ends at 100 and Over begins at 150, so only Under, from 50 to 250, holds this point.
    EXPECT_EQ(Hit({120, 120}), "/Back/Under");
    // Under and Over overlap from 150 to 250, and here the label, from 225 to 275, is not yet in
    // the way.
    EXPECT_EQ(Hit({170, 170}), "/Back/Over") << "the one drawn later";
    EXPECT_EQ(Hit({250, 250}), "/Back/Over/Label") << "a child is drawn over its parent";
    EXPECT_EQ(Hit({1070, 70}), "/Back/Window/Masked");
    // Masked spans 1050 to 1250 across, but its window ends at 1100 and at height 100. Only the 50
    // x 50 corner they share can be hit; this point is in the button yet outside the window.
    EXPECT_EQ(Hit({1170, 170}), "") << "the masked part cannot be hit";
    EXPECT_EQ(Hit({1020, 20}), "") << "the mask's own picture is no raycast target";
    EXPECT_EQ(Hit({1550, 50}), "") << "a group that blocks no hits";
    EXPECT_FALSE(Engine::Interface::IsOverInterface({900, 900}));

    // The same point is tried again with only the flag changed, which shows that the flag alone
    // caused the miss.
    Get<Engine::CanvasGroup>("/Back/Ghost").SetBlocksRaycasts(true);
    EXPECT_EQ(Hit({1550, 50}), "/Back/Ghost");
    At("/Front/Cover").SetActive(false);
    EXPECT_EQ(Hit({60, 60}), "/Back/Under");
}

TEST_F(PointerEventTest, AClickNeedsTheDownAndTheUpOnTheSameElement) {
    StartScene(stackScene);
    CountClicks();
    // The label has no button of its own, so the click climbs to its parent Over.
    Tap({250, 250});  // on the label: the click goes to the button above it
    Press({120, 120});
    Lift({300, 300});  // released over another button
    Press({120, 120});
    Lift({900, 900});  // released over nothing
    Press({120, 120});
    // Moving one pixel within the same button still counts as a click.
    Lift({121, 121});
    EXPECT_EQ(clicks, (std::vector<std::string>{"/Back/Over", "/Back/Under"}));

    clicks.clear();
    Engine::Button& under = Get<Engine::Button>("/Back/Under");
    under.SetInteractable(false);
    Tap({120, 120});
    // Under is switched back on so that the next tap tests the group's flag by itself.
    under.SetInteractable(true);
    Get<Engine::CanvasGroup>("/Back/Ghost").SetInteractable(false);
    // Ghost's group lets pointers through in the scene. Unless it blocks them the tap would miss
    // the button, and the empty list would say nothing about interactability.
    Get<Engine::CanvasGroup>("/Back/Ghost").SetBlocksRaycasts(true);
    Tap({1550, 50});
    EXPECT_TRUE(clicks.empty()) << "neither a button that is not interactable nor one in a group that is not";
}

TEST_F(PointerEventTest, APressedButtonShowsItAndHandlersThatThrowAreLogged) {
    StartScene(stackScene);
    Engine::Graphic& image = Get<Engine::UIImage>("/Back/Under");
    // No frame runs between the press and the check, so the tint must change in the press itself.
    // The way back is allowed 30 frames.
    Press({120, 120});
    EXPECT_LT(image.Tint().r, 0.8f) << "pressed at once";
    Lift({120, 120});
    Frames(30);
    EXPECT_GT(image.Tint().r, 0.9f) << "and back when released";

    Engine::Button& button = Get<Engine::Button>("/Back/Under");
    button.OnClick().AddListener(&button, [] { throw std::runtime_error("the handler broke"); });
    // The expectation is set before the tap that triggers the throw. The exception must also stop
    // inside the click dispatch, for one that escaped Tap would fail the test.
    ExpectLogError expected("the handler broke");
    Tap({120, 120});
}

TEST_F(PointerEventTest, AWorldCanvasIsHitThroughItsCamera) {
    StartScene(R"(
entities:
  - name: Camera
    components:
      - Camera: {}
  - name: Sign
    position: [0, 0, 10]
    scale: [0.01, 0.01, 0.01]
    components:
      - Canvas: {renderMode: World, worldCamera: /Camera}
      - RectTransform: {sizeDelta: [200, 200]}
      - Image: {}
  - name: Far
    position: [0, 0, 20]
    scale: [0.01, 0.01, 0.01]
    components:
      - Canvas: {renderMode: World, worldCamera: /Camera}
      - RectTransform: {sizeDelta: [2000, 2000]}
      - Image: {}
)",
               {1280, 720});
    // Both canvases cover the window's centre. Sign is 200 x 0.01 = 2 world units wide at distance
    // 10, Far is 20 wide at distance 20, so depth has to decide.
    EXPECT_EQ(Hit({640, 360}), "/Sign") << "the nearer canvas";
    EXPECT_EQ(Hit({640, 600}), "/Far") << "above the sign, the far one shows";
    // A quarter turn about the vertical axis leaves the sign no area towards the camera, and the
    // ray goes on to the canvas behind.
    At("/Sign").GetTransform().SetLocalRotation(Engine::Euler(0, 90, 0));
    EXPECT_EQ(Hit({640, 360}), "/Far") << "seen edge-on the sign takes no hit";
}

TEST_F(PointerEventTest, FingersAndTheMouseReachTheWidgetsAndTheInputDoorKnowsWhatIsOverThem) {
    StartScene(stackScene);
    CountClicks();
    Engine::Input::FingerDown(7, {120, 120});
    // The finger is read back after a frame, once the queued report has been handled.
    Frames(1);
    ASSERT_EQ(Engine::Input::GetFingers().size(), 1u);
    EXPECT_TRUE(Engine::Input::GetFingers()[0].startedOverInterface)
        << "a camera drag would pass this finger over";
    Engine::Input::FingerUp(7, {121, 121});
    Frames(1);
    Engine::Input::MouseDown(Engine::MouseButton::Left, {60, 60});
    // Both reports wait for the same frame, so neither may swallow the other if the click is to
    // arrive.
    Engine::Input::MouseUp(Engine::MouseButton::Left, {60, 60});  // down and up within one frame
    Frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"/Back/Under", "/Front/Cover"}));

    Engine::Input::FingerDown(8, {900, 900});
    Frames(1);
    // Index 0 is finger 8 only because finger 7 was lifted and has left the list.
    EXPECT_FALSE(Engine::Input::GetFingers()[0].startedOverInterface);

    // The mouse hovering over a button highlights it.
    Engine::Input::MouseMove({170, 330});
    Frames(3);
    EXPECT_EQ(Get<Engine::Button>("/Back/Over").CurrentState(), Engine::Selectable::State::Highlighted);
}

}  // namespace
}  // namespace Tests
