/*
 * Feeds pointer reports straight to an on-screen stick and checks both its reading and where its
 * knob stands. Two tests use the small scene below, whose numbers make the pull easy to work out;
 * the last loads the stick from the project's own resources.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/UI/Joystick.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

// A stick of radius 100 whose centre is at (200, 200) of a 1920 x 1080 window.
const char* stickScene = R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Stick
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [200, 200], sizeDelta: [200, 200]}
          - Image: {}
          - Joystick: {handle: Knob, deadZone: 0.2, handleRange: 0.5}
        children:
          - name: Knob
            components:
              - RectTransform: {sizeDelta: [80, 80]}
              - Image: {}
)";

class JoystickTest : public InterfaceTest {};

TEST_F(JoystickTest, ReadsThePullWithADeadZoneAndSpringsBack) {
    StartScene(stickScene);
    Engine::Joystick& stick = Get<Engine::Joystick>("/Canvas/Stick");
    Engine::RectTransform& knob = Get<Engine::RectTransform>("/Canvas/Stick/Knob");

    Press({210, 200});  // a tenth of the radius: inside the dead zone
    EXPECT_EQ(stick.Horizontal(), 0);
    EXPECT_EQ(stick.Vertical(), 0);
    // The dead zone silences the reading but not the knob: a pull of 0.1 x radius 100 x
    // handleRange 0.5 moves it 5 units.
    EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(5, 0)) << "the knob still follows";

    Move({200, 260});  // the first move counts, with no drag threshold
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0);
    // 60 of 100 pixels reads as 0.6, so a pull beyond the dead zone is not rescaled to start from
    // zero there.
    EXPECT_FLOAT_EQ(stick.Vertical(), 0.6f);

    Move({500, 500});  // far outside: the pull is clamped to the rim
    // The offset (300, 300) is cut to length 1 with its direction kept, which leaves about 0.707
    // on each axis.
    EXPECT_NEAR(stick.Horizontal(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(stick.Vertical(), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(glm::length(knob.AnchoredPosition()), 50, 1e-3f) << "half the radius, as handleRange says";

    Lift({500, 500});
    EXPECT_EQ(stick.Horizontal(), 0);
    EXPECT_EQ(stick.Vertical(), 0);
    // The reading drops to zero with the lift itself, while the knob is given frames to travel
    // back.
    Frames(60);
    EXPECT_EQ(knob.AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, APressOutsideTheStickMovesNothing) {
    StartScene(stickScene);
    Engine::Joystick& stick = Get<Engine::Joystick>("/Canvas/Stick");
    Press({900, 500});
    // This point lies on the stick, but the finger went down elsewhere, so sliding onto it must
    // not take hold.
    Move({200, 260});
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_FALSE(stick.IsHeld());
    Lift({200, 260});
}

TEST_F(JoystickTest, TheShippedStickStandsLowerLeftAndReadsAPull) {
    // The template and what it refers to must be in the test's resources before the scene loads.
    std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources" / "Interface",
                          Resources() / "Interface", std::filesystem::copy_options::recursive);
    StartScene("entities:\n  - name: Hud\n    template: $Interface/StickCanvas\n", {1280, 720});
    Engine::Joystick& stick = Get<Engine::Joystick>("/Hud/Stick");
    const Engine::Rect base = Get<Engine::RectTransform>("/Hud/Stick").ScreenRect();
    EXPECT_LT(base.Max().x, 1280 / 3) << "lower left";
    EXPECT_LT(base.Max().y, 720 / 2);
    Press(base.Center());
    // A full width to the left is twice the radius, so the reading is clamped to exactly -1.
    Move(base.Center() + glm::vec2(-base.width, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), -1);
    Lift(base.Center());
}

}  // namespace
}  // namespace Tests
