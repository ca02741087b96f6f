/*
 * Plays the shipped popup through opening, closing, a delayed opening, Escape and destruction
 * halfway. Each test switches the popup on, steps frames and then compares the window's scale, the
 * backdrop's alpha and the journal of events. The journal fills through the scene's event
 * bindings, so its order shows when each stage was reported. Frame counts stand for time, with 12
 * frames making 0.2 s, so changing the template's durations can move these checks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "GameCore/Services/Popups/PopupAnimationTween.h"
#include "Tests/Engine/UI/InterfaceTest.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"

namespace Tests {
namespace {

// The shipped popup template inside a canvas, its four events noted by a recorder.
const char* popupScene = R"(
entities:
  - name: Log
    components:
      - Tests.Recorder: {}
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Help
        template: $Templates/Interface/Popup
        overrides:
          "Window:PopupAnimationTween":
            _onOpenStart: [{target: "/Log:Tests.Recorder", call: Say, with: openStart}]
            _onOpenComplete: [{target: "/Log:Tests.Recorder", call: Say, with: openComplete}]
            _onCloseStart: [{target: "/Log:Tests.Recorder", call: Say, with: closeStart}]
            _onCloseComplete:
              - {target: "/Canvas/Help", call: SetActive, with: false}
              - {target: "/Log:Tests.Recorder", call: Say, with: closeComplete}
)";

class PopupAnimationTweenTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Comes before the scene is started, since the scene names the recorder as a component.
        Recorder::Prepare();
        // The template's words come from the shipped translations.
        for (const char* folder : {"Templates", "Data"})
            std::filesystem::create_directories(Resources() / folder);
        // std::filesystem::copy does not create missing parent folders, which is why Templates and
        // Data are made first. The assets have to be in place before the scene loads the template.
        for (const char* part :
             {"Interface", "Fonts", "Templates/Interface", "Data/LocalizationManager.yaml"})
            std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources" / part,
                                  Resources() / part, std::filesystem::copy_options::recursive);
        StartScene(popupScene);
    }
    Engine::Entity& Popup() { return At("/Canvas/Help"); }
    Engine::Entity& Back() { return At("/Canvas/Help/Back"); }
    float Scale() { return At("/Canvas/Help/Window").GetTransform().LocalScale().x; }
    float BackAlpha() { return Get<Engine::UIImage>("/Canvas/Help/Back").Alpha(); }
    std::vector<std::string>& Journal() { return Recorder::Journal(); }
};

TEST_F(PopupAnimationTweenTest, OpensWithAPopOverTheBackdropAndClosesBackToNothing) {
    EXPECT_FALSE(Popup().ActiveSelf()) << "the template starts closed";
    Popup().SetActive(true);
    EXPECT_TRUE(Back().ActiveSelf()) << "the backdrop is up before anything is told";
    // The start event is reported inside SetActive itself, before any frame has run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Log:openStart"}));
    EXPECT_EQ(Scale(), 0);

    Frames(12);  // 0.2 s: the back ease has gone past its end
    EXPECT_GT(Scale(), 1) << "it overshoots before it settles";
    EXPECT_EQ(Journal().size(), 1u);
    Frames(13);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(BackAlpha(), 0.5f);
    EXPECT_EQ(Journal().back(), "Log:openComplete");

    Get<Engine::Button>("/Canvas/Help/Window/Close").Press();
    EXPECT_EQ(Journal().back(), "Log:closeStart");
    Frames(25);
    EXPECT_EQ(Journal().back(), "Log:closeComplete");
    // The close event's own bindings switch the popup off and then write closeComplete, so both
    // have happened once that entry is seen.
    EXPECT_FALSE(Back().ActiveSelf());
    EXPECT_FALSE(Popup().ActiveSelf()) << "left as it was before it opened";
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(BackAlpha(), 0);
}

TEST_F(PopupAnimationTweenTest, ADelayedOpenWaitsRealTimeAndNeitherEndTouchesTheClock) {
    auto& tween = Get<GameCore::PopupAnimationTween>("/Canvas/Help/Window");
    Popup().SetActive(true);
    // Lets the first opening finish, so that clearing the journal leaves nothing of it to arrive
    // later.
    Frames(30);
    Journal().clear();

    Engine::Time::SetTimeScale(0);
    tween.Open(0.5f);
    // 29 frames are about 0.483 s, short of the half-second delay; two more make about 0.517 s and
    // pass it.
    Frames(29);
    EXPECT_TRUE(Journal().empty());
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Log:openStart"}))
        << "real seconds, though the clock stands";
    Frames(60);
    EXPECT_EQ(Scale(), 0) << "the pop itself keeps game time";
    // The window has stayed at scale 0 for 60 frames, and the pop runs once game time moves again.
    // The scale set here must still be 1 afterwards, as neither end of the tween may change it.
    Engine::Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(Journal().back(), "Log:openComplete");
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PopupAnimationTweenTest, EscapeClosesAnOpenPopup) {
    Popup().SetActive(true);
    Frames(30);
    Engine::Input::Press(Engine::KeyCode::Escape);
    // The key is held for one frame so that the popup can see the press.
    Frames(1);
    Engine::Input::Release(Engine::KeyCode::Escape);
    Frames(30);
    EXPECT_FALSE(Popup().ActiveSelf());
}

TEST_F(PopupAnimationTweenTest, DestroyedMidwayItEndsQuietly) {
    Popup().SetActive(true);
    Frames(5);
    // Five frames are well inside the opening. The 40 that follow would be enough to finish it, so
    // a tween that outlived its window would add openComplete to the journal.
    Engine().Destroy(At("/Canvas/Help/Window"));
    Frames(40);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Log:openStart"}));
}

}  // namespace
}  // namespace Tests
