/*
 * Feeds key presses to Input, steps the engine frame by frame and reads the two axes back. A fed
 * key reaches the axes in the next frame, so each check of a new value has to run a frame first.
 * The raw axis jumps straight to -1, 0 or 1, while the smoothed one moves towards it a step at a
 * time.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::Input;
using Engine::KeyCode;

class AxisTest : public EngineTest {};

// Frames runs at 60 a second. The paused check further down moves 0.3 in 0.1 seconds, so the rate
// is 3 and a step is 0.05.
constexpr float step = Input::AxisRate / 60.0f;  // one frame's move

TEST_F(AxisTest, EachKeyDrivesItsAxisAndBothKeysCancel) {
    struct Case {
        KeyCode key;
        const char* axis;
        float sign;
    };
    const Case cases[] = {
        {KeyCode::D, "Horizontal", 1},  {KeyCode::RightArrow, "Horizontal", 1},
        {KeyCode::A, "Horizontal", -1}, {KeyCode::LeftArrow, "Horizontal", -1},
        {KeyCode::W, "Vertical", 1},    {KeyCode::UpArrow, "Vertical", 1},
        {KeyCode::S, "Vertical", -1},   {KeyCode::DownArrow, "Vertical", -1},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis + std::to_string(static_cast<int>(c.key)));
        Input::Press(c.key);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), 0) << "not before the next frame";
        Frames(1);
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.sign);
        EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.sign * step);
        const char* other = std::string_view(c.axis) == "Horizontal" ? "Vertical" : "Horizontal";
        EXPECT_EQ(Input::GetAxisRaw(other), 0);
        Input::Release(c.key);
        // A single frame would undo the one step taken. The cases share one run, so anything left
        // on an axis would spoil the next case.
        Frames(30);
        EXPECT_EQ(Input::GetAxis(c.axis), 0);
    }
    Input::Press(KeyCode::A);
    Input::Press(KeyCode::RightArrow);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST_F(AxisTest, TheSmoothedAxisRampsAtItsRateAndSnapsToZeroWhenReversed) {
    Start();
    Input::Press(KeyCode::W);
    Frames(10);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 10 * step, 1e-5f);
    // 25 steps of 0.05 would come to 1.25, so this passes only if the axis is held at its end.
    Frames(15);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1) << "held at 1";

    Input::Release(KeyCode::W);
    Frames(6);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1 - 6 * step, 1e-5f) << "falls back at the same rate";

    // The axis still stands near 0.7. Reversing drops it to 0 and then takes one step, which gives
    // -0.05 and not 0.65.
    Input::Press(KeyCode::S);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -step) << "from 0 when the direction reverses";
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1);

    // The rate is per real second: a paused game still ramps.
    Engine::Time::SetTimeScale(0);
    Engine().Frame(0.1f);
    // At a rate of 3, 0.1 seconds take the axis from -0.05 to -0.35.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -step - 0.3f);
}

TEST_F(AxisTest, AnUnknownAxisThrowsWithTheNamesThatExist) {
    Start();
    try {
        Input::GetAxis("Jump");
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "unknown input axis 'Jump': the axes are \"Horizontal\" and \"Vertical\"");
    }
    EXPECT_THROW(Input::GetAxisRaw("horizontal"), std::invalid_argument) << "names are exact";
}

}  // namespace
}  // namespace Tests
