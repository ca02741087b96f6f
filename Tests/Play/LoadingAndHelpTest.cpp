/*
 * Runs the shipped scenes on a bare runtime, frame by frame, to check the loading screen and the
 * help popup. The first test steps frames until the active scene changes from Loading to Game and
 * watches the bar and dots on the way. The second presses the popup's buttons directly and lets
 * frames pass for its opening and closing to play. Each frame counts as a sixtieth of a second, so
 * 30 of them are half a second of play.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// The shipped game from its first scene: the loading screen, then the island and its help popup.
class LoadingAndHelpTest : public ::testing::Test {
protected:
    LoadingAndHelpTest() {
        // Types are registered before there is a runtime that could load a scene built from them.
        AlpacaGame::RegisterAllTypes();
        Engine::Runtime::Options options;
        options.resources = ALPACA_SOURCE_DIR "/Resources";
        runtime = std::make_unique<Engine::Runtime>(options);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Frame(1.0f / 60);
    }
    // A wrong path throws with its name in the message, where a null pointer would crash the test
    // without saying which entity was missing.
    Engine::Entity& At(const char* path) {
        Engine::Entity* entity = runtime->ActiveScene().Find(path);
        if (!entity) throw std::logic_error(std::string("no entity at ") + path);
        return *entity;
    }

    // Declared before the runtime, so it is already there when the runtime is built and still
    // there when it is torn down.
    LogGuard guard;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(LoadingAndHelpTest, TheLoadingScreenFillsItsBarAndMovesItsDotsOnTheWayToTheIsland) {
    ASSERT_EQ(runtime->BuildScenes().front(), "Loading") << "a run begins on the loading screen";
    runtime->LoadScene("Loading");
    auto& fill = *At("/Screen/Card/Bar/Fill").GetComponent<Engine::UIImage>();
    auto& dots = *At("/Screen/Card/Dots").GetComponent<Engine::Label>();
    EXPECT_EQ(fill.FillAmount(), 0);
    std::set<std::string> shownDots;
    float lastFill = 0;
    // The cap keeps a load that never finishes from hanging the test: 3000 frames are 50 seconds
    // of game time and at least 3 seconds of real sleep.
    for (int frame = 0; frame < 3000 && runtime->ActiveScene().Name() == "Loading"; ++frame) {
        // The bar and dots belong to the loading scene, so they are read before the frame that may
        // replace it, and their values are copied for the checks after the loop.
        lastFill = fill.FillAmount();
        shownDots.insert(dots.Text());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the reading thread's turn
        Frames(1);
    }
    ASSERT_EQ(runtime->ActiveScene().Name(), "Game");
    EXPECT_GT(shownDots.size(), 1u) << "the dots moved while it waited";
    EXPECT_GT(lastFill, 0) << "the bar followed the load";
}

TEST_F(LoadingAndHelpTest, TheHelpPopupOpensWithItsPopAndLeavesByItsButtonOrEscapeWithoutPausing) {
    runtime->LoadScene("Game");
    Frames(1);
    Engine::Entity& popup = At("/Help/Popup");
    Engine::Transform& window = At("/Help/Popup/Window").GetTransform();
    EXPECT_FALSE(popup.ActiveSelf());
    At("/Help/Open").GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(popup.ActiveSelf());
    // The popup is active as soon as the button is pressed, but its window starts at scale 0 and
    // grows to 1 over the frames that follow.
    EXPECT_EQ(window.LocalScale().x, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(window.LocalScale().x, 1);
    EXPECT_EQ(At("/Help/Popup/Window/Title").GetComponent<Engine::Label>()->Text(), "How to play")
        << "its words from the translations";
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the island goes on behind it";

    // The key stays down for exactly one frame, so the popup gets a frame in which to see it.
    Engine::Input::Press(Engine::KeyCode::Escape);
    Frames(1);
    Engine::Input::Release(Engine::KeyCode::Escape);
    Frames(30);
    EXPECT_FALSE(popup.ActiveSelf());

    At("/Help/Open").GetComponent<Engine::Button>()->Press();
    Frames(30);
    At("/Help/Popup/Window/Close").GetComponent<Engine::Button>()->Press();
    Frames(30);
    EXPECT_FALSE(popup.ActiveSelf());
    // The backdrop's own flag is checked, as it could stay on unnoticed beneath an inactive
    // parent.
    EXPECT_FALSE(At("/Help/Popup/Back").ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace Tests
