/*
 * Drives touches and mouse through Input and checks the Finger records that come out. Feeding
 * calls queue up and take effect in the next frame, and the records then stay as they are until
 * the frame after. A finger that goes up is listed for one more frame with its up flag set, and is
 * gone in the next. The later tests cover the hit test, which is asked as a finger goes down, and
 * what a stopped run leaves behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::Finger;
using Engine::Input;
using Engine::MouseButton;
using glm::vec2;

class FingerTest : public EngineTest {
protected:
    // Gives the one finger there is. gtest's ASSERT macros cannot be used in a function that
    // returns a value, so a wrong count throws, which fails the test and names the count. The
    // reference points into Input's own list, so copy the finger to keep it past a frame.
    static const Finger& Only() {
        const std::vector<Finger>& fingers = Input::GetFingers();
        if (fingers.size() != 1) throw std::logic_error(std::to_string(fingers.size()) + " fingers");
        return fingers[0];
    }
};

TEST_F(FingerTest, AFingerGoesDownMovesAndComesUpAcrossFrames) {
    Start();
    Input::FingerDown(7, {100, 200});
    EXPECT_TRUE(Input::GetFingers().empty()) << "not before the next frame";
    Frames(1);
    // A copy, so these checks keep to the first frame's values.
    const Finger first = Only();
    EXPECT_TRUE(first.down);
    EXPECT_FALSE(first.up || first.tap || first.mouse || first.startedOverInterface);
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(first.screenPosition, vec2(100, 200));
    EXPECT_EQ(first.startScreenPosition, vec2(100, 200));
    EXPECT_EQ(first.screenDelta, vec2(0));
    EXPECT_EQ(first.age, 0);

    // From (100, 200) by way of (104, 195) to (110, 190): the delta runs from the last frame's
    // position to the final one.
    Input::FingerMove(7, {104, 195});
    Input::FingerMove(7, {110, 190});
    Input::FingerMove(8, {0, 0});  // not down: passed over
    Input::FingerUp(9, {0, 0});
    Frames(1);
    EXPECT_FALSE(Only().down);
    EXPECT_EQ(Only().screenDelta, vec2(10, -10)) << "the moves of a frame add up";
    EXPECT_FLOAT_EQ(Only().age, 1 / 60.0f);
    EXPECT_EQ(Only().LastScreenPosition(), vec2(100, 200));
    Frames(1);
    EXPECT_EQ(Only().screenDelta, vec2(0));
    EXPECT_EQ(Only().startScreenPosition, vec2(100, 200));

    // An up carries a position too, so the last stretch from x 110 to 120 still counts as a delta.
    // From the start it is (20, -10) away, about 22 pixels, too far for a tap.
    Input::FingerUp(7, {120, 190});
    Frames(1);
    EXPECT_TRUE(Only().up);
    EXPECT_EQ(Only().screenDelta, vec2(10, 0));
    EXPECT_FALSE(Only().tap) << "22 pixels from where it went down";
    Frames(1);
    EXPECT_TRUE(Input::GetFingers().empty());
}

TEST_F(FingerTest, TapsIndexesAndAFingerDownAndUpBetweenTwoFrames) {
    Start();
    // Down and up reach the same frame, 4 pixels apart, so one record carries all the flags.
    Input::FingerDown(1, {10, 10});
    Input::FingerUp(1, {14, 10});
    Frames(1);
    EXPECT_TRUE(Only().down && Only().up && Only().tap) << "a touch between two frames is all three";
    Frames(1);
    EXPECT_TRUE(Input::GetFingers().empty());

    // Held too long, it is no tap; the index is the lowest free one, and taken again once free.
    Input::FingerDown(1, {10, 10});
    Frames(1);
    Input::FingerDown(2, {50, 50});
    Input::FingerDown(2, {60, 50});  // a second down only moves it
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 2u);
    EXPECT_EQ(Input::GetFingers()[1].index, 1);
    EXPECT_EQ(Input::GetFingers()[1].screenPosition, vec2(60, 50));
    // Finger 1 is still listed in the coming frame as up, so index 0 is not free until the frame
    // after that, the one in which finger 3 arrives.
    Input::FingerUp(1, {10, 10});
    Frames(1);
    Input::FingerDown(3, {70, 70});
    // The first of these frames brings finger 3 in at age 0, and the other 30 age it by half a
    // second.
    Frames(31);
    ASSERT_EQ(Input::GetFingers().size(), 2u);
    // The place in the list follows the order of arrival, not the index: finger 2 moved to the
    // front with index 1, and finger 3 stands behind it with index 0.
    EXPECT_EQ(Input::GetFingers()[1].index, 0) << "the first finger's index is free again";
    Input::FingerUp(3, {70, 70});
    Frames(1);
    EXPECT_FALSE(Input::GetFingers()[1].tap) << "held for half a second";
    EXPECT_TRUE(Input::GetFingers()[1].up);

    // The same id going down again at once is a new finger.
    Input::FingerUp(2, {60, 50});
    Input::FingerDown(2, {0, 0});
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 2u);
    EXPECT_TRUE(Input::GetFingers()[0].up);
    EXPECT_TRUE(Input::GetFingers()[1].down);
}

TEST_F(FingerTest, TheMouseIsAFingerWhileItsLeftButtonIsHeld) {
    Start();
    Input::MouseMove({300, 40});
    Input::MouseDown(MouseButton::Right, {300, 40});
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), vec2(300, 40));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_TRUE(Input::GetFingers().empty()) << "only the left button makes a finger";

    Input::MouseUp(MouseButton::Right, {300, 40});
    // The start is where the button went down, not where the frame ended, so the move after it
    // changes the position alone.
    Input::MouseDown(MouseButton::Left, {310, 40});
    Input::MouseMove({320, 50});
    Frames(1);
    EXPECT_TRUE(Only().mouse && Only().down);
    EXPECT_EQ(Only().screenPosition, vec2(320, 50));
    EXPECT_EQ(Only().startScreenPosition, vec2(310, 40));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));

    Input::MouseUp(MouseButton::Left, {330, 50});
    Input::MouseDown(MouseButton::Middle, {330, 50});
    // The button is already up when the frame begins. It still reads as held for that one frame,
    // so code that polls once a frame does not miss the click.
    Input::MouseUp(MouseButton::Middle, {330, 50});
    Frames(1);
    EXPECT_TRUE(Only().up);
    EXPECT_EQ(Only().screenDelta, vec2(10, 0));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Middle)) << "a click between two frames shows";
    Input::MouseMove({0, 0});
    Frames(1);
    EXPECT_TRUE(Input::GetFingers().empty()) << "moving without the button makes no finger";
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Middle));
    EXPECT_EQ(Input::MousePosition(), vec2(0));

    // Scrolls within a frame add up, 1.5 - 0.5 = 1, and the sum lasts for that frame alone.
    Input::Scroll(1.5f);
    Input::Scroll(-0.5f);
    EXPECT_EQ(Input::ScrollDelta(), 0);
    Frames(1);
    EXPECT_EQ(Input::ScrollDelta(), 1);
    Frames(1);
    EXPECT_EQ(Input::ScrollDelta(), 0);
}

TEST_F(FingerTest, AFingerAsksTheInterfaceOnceWhereItWentDown) {
    Start();
    Input::FingerDown(1, {50, 50});
    Frames(1);
    EXPECT_FALSE(Only().startedOverInterface) << "without a hit test nothing is over the interface";
    Input::FingerUp(1, {50, 50});
    // The first frame shows the finger as up and the second takes it off the list, so the part
    // below starts with none.
    Frames(2);

    int asked = 0;
    // The lambda holds a reference to a local, so it must be replaced before the test returns. The
    // throwing hit test below does that.
    Input::SetInterfaceHitTest([&asked](vec2 at) {
        ++asked;
        return at.x < 100;
    });
    Input::FingerDown(1, {50, 50});
    Input::FingerDown(2, {500, 50});
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 2u);
    EXPECT_TRUE(Input::GetFingers()[0].startedOverInterface);
    EXPECT_FALSE(Input::GetFingers()[1].startedOverInterface);
    // The fingers swap sides. Asking again on a move would flip both flags and raise the count
    // above 2.
    Input::FingerMove(1, {500, 50});
    Input::FingerMove(2, {50, 50});
    Frames(3);
    EXPECT_TRUE(Input::GetFingers()[0].startedOverInterface) << "it keeps what it started with";
    EXPECT_FALSE(Input::GetFingers()[1].startedOverInterface);
    EXPECT_EQ(asked, 2);

    // A throwing hit test must not break the frame: the error goes to the log and the finger
    // counts as not over the interface.
    Input::SetInterfaceHitTest([](vec2) -> bool { throw std::runtime_error("layout gone"); });
    Input::FingerDown(3, {50, 50});
    {
        // The braces end the guard's life right after the one frame that is meant to log.
        ExpectLogError expected("layout gone");
        Frames(1);
    }
    EXPECT_FALSE(Input::GetFingers().back().startedOverInterface);

    // A hit test may feed fingers or replace itself; what it feeds counts in the next frame.
    Input::SetInterfaceHitTest([](vec2) {
        Input::FingerDown(50, {1, 1});
        Input::SetInterfaceHitTest({});
        return true;
    });
    Input::FingerDown(4, {50, 50});
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 4u);
    EXPECT_TRUE(Input::GetFingers().back().startedOverInterface);
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 5u);
    EXPECT_FALSE(Input::GetFingers().back().startedOverInterface);
}

TEST_F(FingerTest, ARunForgetsItsFingersMouseAndHitTest) {
    Start();
    Input::SetInterfaceHitTest([](vec2) { return true; });
    Input::FingerDown(1, {50, 50});
    // The left button makes a second finger. If the next run kept either of them, Only would find
    // more than one finger and throw.
    Input::MouseDown(MouseButton::Left, {5, 5});
    Input::Scroll(2);
    Frames(1);
    Stop();
    EXPECT_TRUE(Input::GetFingers().empty());
    Start();
    Input::FingerDown(1, {50, 50});
    Frames(1);
    EXPECT_FALSE(Only().startedOverInterface);
    EXPECT_FALSE(Only().mouse);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::ScrollDelta(), 0);
}

}  // namespace
}  // namespace Tests
