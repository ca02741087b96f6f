/*
 * Checks the functions that turn a list of fingers into a shift, a centre and a pinch scale. Each
 * test feeds positions, runs a frame and passes the current fingers in; the results compare that
 * frame with the one before. The wheel enters through Input's scroll amount and not through the
 * list, which is why a pinch can come from an empty list.
 */
#include "Engine/Input/Gestures.h"

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::Input;
namespace Gestures = Engine::Gestures;
using glm::vec2;

class GestureTest : public EngineTest {};

TEST_F(GestureTest, ScreenDeltaAndCentreAverageTheFingers) {
    Start();
    EXPECT_EQ(Gestures::ScreenDelta(Input::GetFingers()), vec2(0)) << "no fingers";
    EXPECT_EQ(Gestures::ScreenCenter(Input::GetFingers()), vec2(0));
    Input::FingerDown(1, {100, 100});
    Input::FingerDown(2, {300, 100});
    Frames(1);
    Input::FingerMove(1, {110, 104});
    Input::FingerMove(2, {330, 100});
    Frames(1);
    // The fingers moved by (10, 4) and (30, 0), which averages to (20, 2). The centre went from
    // (200, 100) to (220, 102), the same shift.
    EXPECT_EQ(Gestures::ScreenDelta(Input::GetFingers()), vec2(20, 2));
    EXPECT_EQ(Gestures::ScreenCenter(Input::GetFingers()), vec2(220, 102));
    EXPECT_EQ(Gestures::LastScreenCenter(Input::GetFingers()), vec2(200, 100));
}

TEST_F(GestureTest, PinchScaleComparesTheSpreadWithTheLastFrame) {
    Start();
    Input::FingerDown(1, {100, 100});
    Frames(1);
    Input::FingerMove(1, {200, 100});
    Frames(1);
    EXPECT_EQ(Gestures::PinchScale(Input::GetFingers()), 1) << "one finger makes no pinch";

    Input::FingerDown(2, {400, 100});
    Frames(1);
    EXPECT_EQ(Gestures::PinchScale(Input::GetFingers()), 1) << "a finger's first frame has not spread";
    // The spread grows from 200 to 400 pixels, a scale of 2. The moves after it halve it again.
    Input::FingerMove(1, {100, 100});
    Input::FingerMove(2, {500, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(Gestures::PinchScale(Input::GetFingers()), 2) << "apart";
    Input::FingerMove(1, {200, 100});
    Input::FingerMove(2, {400, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(Gestures::PinchScale(Input::GetFingers()), 0.5f) << "together";
    Frames(1);
    EXPECT_EQ(Gestures::PinchScale(Input::GetFingers()), 1) << "still";
    // The plain ratio would be 0 / 200, and a zoom multiplied by 0 could never come back. In the
    // frame after, the last spread is 0 as well, and 0 / 0 must give 1, not NaN.
    Input::FingerMove(1, {300, 100});
    Input::FingerMove(2, {300, 100});
    Frames(1);
    EXPECT_GT(Gestures::PinchScale(Input::GetFingers()), 0) << "fingers meeting keep the scale above 0";
    Frames(1);
    EXPECT_EQ(Gestures::PinchScale(Input::GetFingers()), 1) << "fingers on one point make no scale";
}

TEST_F(GestureTest, TheWheelPinchesByItsSensitivityPerNotch) {
    Start();
    struct Case {
        float notches, sensitivity, scale;
    };
    // The scale is 1 + sensitivity to the power of the notches: 1.1 squared is 1.21, and half a
    // notch at 0.44 is the root of 1.44, or 1.2. A negative sensitivity turns the direction round,
    // so -0.1 gives 1 / 1.1 and not 0.9. Huge turns stop at 0.01 and 100.
    const Case cases[] = {
        {1, 0.1f, 1.1f},      {2, 0.1f, 1.21f},    {-1, 0.1f, 1 / 1.1f}, {1, 0, 1},         {-3, 0, 1},
        {1, -0.1f, 1 / 1.1f}, {0.5f, 0.44f, 1.2f}, {-1e6f, 0.1f, 0.01f}, {1e6f, 0.1f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.notches) + " notches at " + std::to_string(c.sensitivity));
        Input::Scroll(c.notches);
        Frames(1);
        EXPECT_FLOAT_EQ(Gestures::PinchScale(Input::GetFingers(), c.sensitivity), c.scale);
        EXPECT_EQ(Gestures::PinchScale(Input::GetFingers()), 1) << "the default sensitivity is 0";
    }

    // Fingers and wheel together multiply.
    Input::FingerDown(1, {100, 100});
    Input::FingerDown(2, {200, 100});
    Frames(1);
    // The spread doubles from 100 to 200 and one notch at 0.5 gives 1.5, so together they make 3.
    Input::FingerMove(2, {300, 100});
    Input::Scroll(1);
    Frames(1);
    EXPECT_FLOAT_EQ(Gestures::PinchScale(Input::GetFingers(), 0.5f), 3);
}

}  // namespace
}  // namespace Tests
