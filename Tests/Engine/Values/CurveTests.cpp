/*
 * Checks curves built from keys: the ready-made shapes, evaluation between and outside keys, and
 * editing of the key list. Evaluation relies on the keys being in time order, which construction,
 * AddKey and MoveKey all keep up.
 */
#include "Engine/Values/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

TEST(Curve, LinearHitsItsEndsAndIsStraight) {
    const Curve c = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 7.5f);
    EXPECT_EQ(c.Length(), 2);
    EXPECT_EQ(c.StartTime(), 0);
    EXPECT_EQ(c.EndTime(), 2);
}

TEST(Curve, ClampedOutsideItsKeys) {
    const Curve c = Curve::Linear(1, 5, 3, -5);
    // Outside the keys the nearest end value holds. NaN, which compares false with everything,
    // takes the first key's value.
    EXPECT_EQ(c.Evaluate(-100), 5);
    EXPECT_EQ(c.Evaluate(0.999f), 5);
    EXPECT_EQ(c.Evaluate(3.001f), -5);
    EXPECT_EQ(c.Evaluate(1e30f), -5);
    EXPECT_EQ(c.Evaluate(-INFINITY), 5);
    EXPECT_EQ(c.Evaluate(INFINITY), -5);
    EXPECT_EQ(c.Evaluate(std::nanf("")), 5);
}

TEST(Curve, EaseInOutIsSmoothstep) {
    const Curve c = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t² - 2t³, at 0.25 giving 0.1875 - 0.03125 = 0.15625. The scaled curve below
    // reaches the same fraction at time 2.5, a quarter of the way from 2 to 4.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.84375f);
    // Flat at both ends.
    EXPECT_NEAR(c.Evaluate(0.001f), 0.0f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.999f), 1.0f, 1e-5f);

    const Curve scaled = Curve::EaseInOut(2, 10, 4, 20);
    EXPECT_FLOAT_EQ(scaled.Evaluate(3), 15);
    EXPECT_FLOAT_EQ(scaled.Evaluate(2.5f), 10 + 10 * 0.15625f);
}

TEST(Curve, ConstantAndEmpty) {
    const Curve c = Curve::Constant(3);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 7.0f})
        EXPECT_EQ(c.Evaluate(t), 3);
    // A curve without keys evaluates to 0, and one with a single key holds that key's value
    // everywhere.
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
    EXPECT_EQ((Curve{{2, 7}}).Evaluate(-1), 7);
    EXPECT_EQ((Curve{{2, 7}}).Evaluate(5), 7);
}

TEST(Curve, HermiteUsesTheTangents) {
    // Tangent 1 at both ends of a flat segment: value rises then falls back.
    const Curve c{{0, 0, 0, 1}, {1, 0, 1, 0}};
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.125f - 0.125f);  // h10 + h11 = 0.125 - 0.125
    const Curve d{{0, 0, 0, 1}, {1, 0, -1, 0}};
    EXPECT_FLOAT_EQ(d.Evaluate(0.5f), 0.25f);  // h10 * 1 + h11 * -1 = 0.125 + 0.125
    // Keys are passed through exactly, over several segments.
    const Curve multi{{0, 1, 0, 2}, {1, 3, -1, 5}, {3, -2, 0, 0}, {4, 0, 1, 1}};
    for (const Keyframe& k : multi.Keys())
        EXPECT_FLOAT_EQ(multi.Evaluate(k.time), k.value);
    // Continuous across a key.
    EXPECT_NEAR(multi.Evaluate(0.9999f), multi.Evaluate(1.0001f), 1e-2f);
}

TEST(Curve, InfiniteTangentsStep) {
    // An infinite outgoing tangent makes the segment hold its left value until the next key's
    // time, instead of feeding infinity into the polynomial.
    const Curve c{{0, 1, 0, INFINITY}, {1, 2, 0, 0}};
    EXPECT_EQ(c.Evaluate(0.5f), 1);
    EXPECT_EQ(c.Evaluate(0.99f), 1);
    EXPECT_EQ(c.Evaluate(1), 2);
}

TEST(Curve, KeysStaySorted) {
    Curve c{{2, 20}, {0, 0}, {1, 10}};
    EXPECT_EQ(c[0].time, 0);
    EXPECT_EQ(c[1].time, 1);
    EXPECT_EQ(c[2].time, 2);
    // AddKey returns the index where the key landed. After the three calls the times are -1, 0, 1,
    // 1.5, 2, 9.
    EXPECT_EQ(c.AddKey(1.5f, 15), 2);
    EXPECT_EQ(c.AddKey(-1, -10), 0);
    EXPECT_EQ(c.AddKey(9, 90), 5);
    EXPECT_EQ(c.Length(), 6);
    // Moving the first key to time 5 takes it out and sorts it in again, between 2 and 9, hence
    // index 4.
    EXPECT_EQ(c.MoveKey(0, Keyframe{5, 50}), 4);
    EXPECT_EQ(c[0].time, 0);
    c.RemoveKey(0);
    EXPECT_EQ(c[0].time, 1);
    EXPECT_THROW(c[10], std::out_of_range);
    EXPECT_THROW(c[-1], std::out_of_range);
    // Five keys remain, so index 5 is just past the last.
    EXPECT_THROW(c.RemoveKey(5), std::out_of_range);
    // A NaN time has no place in the order, so it is refused both here and at construction.
    EXPECT_THROW(c.AddKey(std::nanf(""), 1), std::invalid_argument);
    EXPECT_THROW((Curve{{std::nanf(""), 1}}), std::invalid_argument);
    EXPECT_EQ(Curve::Linear(0, 1, 1, 2), Curve::Linear(0, 1, 1, 2));
}

TEST(Curve, KeysAtTheSameTimeJump) {
    // Both keys at time 1 are kept in the order given: the segment before ends at 1, the one after
    // starts at 5.
    const Curve c{{0, 0}, {1, 1}, {1, 5}, {2, 5}};
    EXPECT_EQ(c.Evaluate(1.5f), 5);
    EXPECT_NEAR(c.Evaluate(0.999f), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace Engine
