/*
 * Exercises the tweens and small popup components on scenes written inside each test. Load puts
 * the given entities under a canvas next to a recorder, Say supplies the event bindings that write
 * to it, and the test then starts a component, steps frames and reads both the visible value and
 * the journal. Frame counts are chosen from the durations at 60 frames a second, usually one more
 * than needed, so a quarter second takes 16 frames and half a second 31. A changed duration needs
 * its count changed too.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Services/Popups/CD_Button.h"
#include "GameCore/Services/Popups/FadeInOut.h"
#include "GameCore/Services/Popups/MoveTweens.h"
#include "GameCore/Services/Popups/PopupMessage.h"
#include "GameCore/Services/Popups/ScaleAndAlphaTweens.h"
#include "Tests/Engine/UI/InterfaceTest.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

class TweeningTest : public InterfaceTest {
protected:
    // The recorder is prepared here, ahead of the Load that each test calls.
    TweeningTest() { Recorder::Prepare(); }
    /// A canvas holding `children` (entity lines indented by six spaces) and a recorder at /Log.
    void Load(const std::string& children) {
        StartScene(R"(
entities:
  - name: Log
    components:
      - Tests.Recorder: {}
  - name: Canvas
    components:
      - Canvas: {}
    children:
)" + children);
    }
    // Returns the binding on one line so that it can follow a field name at any indentation. With
    // "in" as the word, the entity Log writes "Log:in" to the journal.
    static std::string Say(const std::string& word) {
        return R"([{target: "/Log:Tests.Recorder", call: Say, with: )" + word + "}]";
    }
    Strings& Journal() { return Recorder::Journal(); }
    float ScaleOf(const std::string& path) { return At(path).GetTransform().LocalScale().x; }
};

TEST_F(TweeningTest, FadesCallTheCallbackGivenOrElseTheirOwnEvent) {
    Load(R"(
      - name: Shade
        components:
          - RectTransform: {}
          - Image: {color: [0, 0, 0, 0]}
          - FadeInOut:
              _graphic: .
              _onCompleteFadeIn: )" +
         Say("in") + R"(
              _onCompleteFadeOut: )" +
         Say("out") + "\n");
    auto& fade = Get<GameCore::FadeInOut>("/Canvas/Shade");
    auto& image = Get<Engine::UIImage>("/Canvas/Shade");
    fade.Fade_In(0.2f);
    // Six of the twelve frames that 0.2 s takes, so the fade must be strictly between its ends;
    // seven more carry it past the end.
    Frames(6);
    EXPECT_GT(image.Alpha(), 0);
    EXPECT_LT(image.Alpha(), 1);
    Frames(7);
    EXPECT_EQ(image.Alpha(), 1);
    EXPECT_EQ(Journal(), Strings{"Log:in"});

    // The callback holds a reference to this local, so it has to outlive the frames in which the
    // fade runs.
    bool called = false;
    fade.Fade_Out([&] { called = true; });  // the component's own time, half a second
    Frames(31);
    EXPECT_TRUE(called);
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_EQ(Journal(), Strings{"Log:in"}) << "the callback stands in for the event";
}

TEST_F(TweeningTest, ACoolDownIgnoresPressesUntilItsImageHasFilled) {
    Load(R"(
      - name: Attack
        components:
          - RectTransform: {}
          - Image: {}
          - Button: {}
          - QuestEngine.CD_Button:
              fill: Fill
              cdTime: 0.5
              OnStartCD: )" +
         Say("start") + R"(
              OnEndCD: )" +
         Say("end") + R"(
        children:
          - name: Fill
            components:
              - RectTransform: {}
              - Image: {type: Filled, fillAmount: 0}
      - name: Quick
        components:
          - RectTransform: {}
          - Image: {}
          - Button: {}
          - QuestEngine.CD_Button: {fill: Fill, cdTime: 0}
        children:
          - name: Fill
            components:
              - RectTransform: {}
              - Image: {type: Filled, fillAmount: 0}
)");
    Engine::Component& fill = Get<Engine::UIImage>("/Canvas/Attack/Fill");
    // Switched off by hand so that finding it enabled after StartCD proves that the cooldown
    // turned it on.
    fill.SetEnabled(false);
    auto& button = Get<QuestEngine::CD_Button>("/Canvas/Attack");
    auto& selectable = Get<Engine::Button>("/Canvas/Attack");
    button.StartCD();
    EXPECT_FALSE(selectable.Interactable());
    EXPECT_TRUE(fill.IsEnabled());
    // 15 frames are half of the 0.5 s rest. The wide bounds check that filling is under way
    // without fixing its exact curve.
    Frames(15);
    const float half = Get<Engine::UIImage>("/Canvas/Attack/Fill").FillAmount();
    EXPECT_GT(half, 0.1f);
    EXPECT_LT(half, 0.95f) << "it fills from empty";
    // Pressed halfway through. If this began the rest anew, it would end around frame 45, and the
    // end event would be missing from the journal at frame 31.
    button.StartCD();
    Frames(16);
    EXPECT_EQ(Journal(), (Strings{"Log:start", "Log:end"})) << "the second press changed nothing";
    EXPECT_TRUE(selectable.Interactable());
    EXPECT_FALSE(fill.IsEnabled());
    button.StartCD();
    EXPECT_EQ(Journal().back(), "Log:start") << "rested, it takes a press again";

    // A rest of no length is over at the next step, its image full rather than not a number.
    Get<QuestEngine::CD_Button>("/Canvas/Quick").StartCD();
    Frames(1);
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Quick/Fill").FillAmount(), 1);
    EXPECT_TRUE(Get<Engine::Button>("/Canvas/Quick").Interactable());
    EXPECT_FALSE(Get<Engine::UIImage>("/Canvas/Quick/Fill").IsEnabled());
}

TEST_F(TweeningTest, AScaleTweenStartsOverOnEveryEnableAndStopsAtItsStart) {
    Load(R"(
      - name: Star
        components:
          - RectTransform: {}
          - GameCore.Tweening.ScaleTween:
              _tweenOnEnable: true
              _startScale: [0.5, 0.5, 0.5]
              _endScale: [2, 2, 2]
              _duration: 0.5
              _onComplete: )" +
         Say("done") + R"(
      - name: Heart
        components:
          - RectTransform: {}
          - GameCore.Tweening.LoopedScaleTween: {from: [1, 1, 1], to: [1.5, 1.5, 1.5], _duration: 0.25}
)");
    Frames(31);
    EXPECT_EQ(ScaleOf("/Canvas/Star"), 2);
    EXPECT_EQ(Journal(), Strings{"Log:done"});
    // Off and on again replays the tween, and the scale is back at its start at once, with no
    // frame in between.
    At("/Canvas/Star").SetActive(false);
    At("/Canvas/Star").SetActive(true);
    EXPECT_EQ(ScaleOf("/Canvas/Star"), 0.5f) << "from the start again";
    Frames(10);
    EXPECT_GT(ScaleOf("/Canvas/Star"), 0.5f);
    // Stopping puts the scale back to the start, not the end, yet still reports completion, which
    // accounts for the second "Log:done".
    Get<GameCore::Tweening::ScaleTween>("/Canvas/Star").Stop();
    EXPECT_EQ(ScaleOf("/Canvas/Star"), 0.5f);
    EXPECT_EQ(Journal(), (Strings{"Log:done", "Log:done"})) << "stopping ends the running tween";

    // The looped one goes there and back for ever, and a disable does not stop it.
    float most = 0, least = 2;
    At("/Canvas/Heart").SetActive(false);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        most = std::max(most, ScaleOf("/Canvas/Heart"));
        least = std::min(least, ScaleOf("/Canvas/Heart"));
    }
    EXPECT_NEAR(most, 1.5f, 0.02f);
    EXPECT_NEAR(least, 1, 0.02f);
}

TEST_F(TweeningTest, AnAlphaTweenFadesItsGroupFromTheStartAndTellsAOneShotListener) {
    Load(R"(
      - name: Banner
        components:
          - RectTransform: {}
          - CanvasGroup: {}
          - Image: {}
          - GameCore.Tweening.ImageAlphaTween:
              _startAlpha: 0.2
              _endAlpha: 0.8
              _duration: 0.25
              _overrideCanvasGroup: .
              _onComplete: )" +
         Say("faded") + "\n");
    auto& tween = Get<GameCore::Tweening::ImageAlphaTween>("/Canvas/Banner");
    auto& group = Get<Engine::CanvasGroup>("/Canvas/Banner");
    int told = 0;
    // Registers the listener and leaves the alpha alone; the plain RunTween below is what plays
    // the tween and calls it.
    tween.RunTween([&] { ++told; });
    EXPECT_EQ(told, 0) << "the callback form starts nothing";
    tween.RunTween();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f);
    // Both the overriding group and the entity's own image take the value.
    EXPECT_FLOAT_EQ(Get<Engine::UIImage>("/Canvas/Banner").Alpha(), 0.2f);
    Frames(16);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f);
    tween.RunTween();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "a second play starts from the start again";
    Frames(16);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f);
    // The listener is dropped after the first play, while the event set in the scene is reported
    // for both plays.
    EXPECT_EQ(told, 1) << "once";
    EXPECT_EQ(Journal(), (Strings{"Log:faded", "Log:faded"}));
}

TEST_F(TweeningTest, MovesGoToTheirEndsTargetsAndWorldPoints) {
    Load(R"(
      - name: Toast
        components:
          - RectTransform: {}
          - GameCore.Tweening.MoveAnchoredPositionTween:
              _rectTransformTarget: .
              _start: [0, -300]
              _end: [0, 40.5]
              _duration: 0.25
              _useSnapping: true
              _tweenOnEnable: true
              _onComplete: )" +
         Say("slid") + R"(
      - name: Slot
        components:
          - RectTransform: {anchoredPosition: [300, 200]}
      - name: Coin
        components:
          - RectTransform: {}
          - GameCore.Tweening.MoveAnchoredPositionToTargetTween: {_target: ../Slot, _duration: 0.25}
  - name: Goal
    position: [4, 5, 6]
  - name: Ball
    components:
      - GameCore.Tweening.MoveToTargetTween:
          _target: /Goal
          _duration: 0.25
          _tweenOnEnable: true
          _onComplete: )" +
         Say("arrived") + "\n");
    auto& toast = Get<Engine::RectTransform>("/Canvas/Toast");
    // Eight frames are about half of the quarter second, so the toast is caught between its ends,
    // where an unsnapped position would usually hold fractions.
    Frames(8);
    EXPECT_EQ(toast.AnchoredPosition(), glm::round(toast.AnchoredPosition())) << "snapped";
    // This move is not set to play on enable, so it is started by hand, and the 16 frames below
    // are counted from here.
    Get<GameCore::Tweening::MoveAnchoredPositionToTargetTween>("/Canvas/Coin").RunTween();
    Frames(16);
    // Snapping applies to the end point as well: 40.5 is rounded to 41.
    EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/Toast").AnchoredPosition().y, 41);
    EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/Coin").AnchoredPosition(), glm::vec2(300, 200));
    EXPECT_EQ(At("/Ball").GetTransform().Position(), glm::vec3(4, 5, 6));
    // The coin's move has no event bound to it, so two entries are expected from three moves.
    EXPECT_EQ(Journal(), (Strings{"Log:slid", "Log:arrived"}));
}

TEST_F(TweeningTest, AMessageGoesIntoTheOwnLabel) {
    Load(R"(
      - name: Note
        components:
          - RectTransform: {}
          - Label: {text: ""}
          - PopupMessage: {}
)");
    // The component is given no label in the scene, so it has to find the one on its own entity.
    Get<GameCore::PopupMessage>("/Canvas/Note").ShowMessage("Not enough coins");
    EXPECT_EQ(Get<Engine::Label>("/Canvas/Note").Text(), "Not enough coins");
}

}  // namespace
}  // namespace Tests
