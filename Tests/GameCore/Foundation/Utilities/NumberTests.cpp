/*
 * Checks number and vector helpers on plain values, without starting an engine. The cases
 * concentrate on the edges: halves, values too large for an int, NaN, comparisons near zero, empty
 * ranges and paths of one point.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "GameCore/Foundation/Utilities/Vector3Extentions.h"

namespace Tests {
namespace {

namespace SX = GameCore::SimpleExtentions;

TEST(SimpleExtentionsTest, RoundsHalfToEven) {
    // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The values
    // just below a half make sure that it is not rounded up by adding 0.5 first.
    const std::pair<float, float> cases[] = {
        {0.5f, 0.0f},   {1.5f, 2.0f},       {2.5f, 2.0f},        {3.5f, 4.0f}, {-0.5f, 0.0f},  {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {2.4999998f, 2.0f}, {0.49999997f, 0.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}, {7.0f, 7.0f},
    };
    for (auto [value, rounded] : cases) {
        EXPECT_EQ(SX::Round(value), rounded) << value;
        EXPECT_EQ(SX::RoundToInt(value), static_cast<int>(rounded)) << value;
    }
    // Values beyond the range of int stop at its limits, and NaN becomes 0. A plain cast would be
    // undefined for these.
    EXPECT_EQ(SX::RoundToInt(3e10f), std::numeric_limits<int>::max());
    EXPECT_EQ(SX::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SX::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(SX::CeilToInt(1.01f), 2);
}

TEST(SimpleExtentionsTest, ApproximatelyScalesWithTheMagnitude) {
    // The smallest positive float. Around zero the tolerance is only a few of these steps: 7 count
    // as equal, 8 do not.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // For larger values the tolerance grows with them: at 1000 a difference of 0.0009 passes and
    // 0.002 does not, while at 1 a difference of 0.000002 is already too much.
    const struct {
        float value, other;
        bool same;
    } cases[] = {
        {0.0f, 0.0f, true},       {0.0f, 7 * tiny, true},        {0.0f, 8 * tiny, false},
        {0.0f, 1e-7f, false},     {1e-7f, 1.0000005e-7f, true},  {1.0f, 1.0000005f, true},
        {1.0f, 1.000002f, false}, {-1000.0f, -1000.0009f, true}, {1000.0f, 1000.002f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SX::Approximately(c.value, c.other), c.same) << c.value << " and " << c.other;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(SX::Approximately(c.other, c.value), c.same) << c.other << " and " << c.value;
    }
}

TEST(SimpleExtentionsTest, SignsRangesAndClamps) {
    // Zero counts as positive, for float and int alike.
    EXPECT_EQ(SX::Sign(0.0f), 1.0f);
    EXPECT_EQ(SX::Sign(0), 1);
    EXPECT_EQ(SX::Sign(-3), -1);
    std::vector<int> three{1, 2, 3};
    EXPECT_FALSE(SX::InRangeIndex(three, 3));
    EXPECT_TRUE(SX::InRangeIndex(three, 2));
    EXPECT_FALSE(SX::InRangeIndex(std::vector<int>{}, 0));
    int colour = 300;
    // Clamp and Clamp01 change the variable passed to them, so the checks read it afterwards.
    SX::Clamp(colour, 128, 195);
    EXPECT_EQ(colour, 195);
    float share = -0.2f;
    SX::Clamp01(share);
    EXPECT_EQ(share, 0.0f);
    // The share 3 is limited to 1, so the result stops at 4; without the limit it would be 2 + 3 *
    // 2 = 8.
    EXPECT_EQ(SX::LerpTo(2, 4, 3), 4.0f);
    // Here the share comes first: a quarter of the way from 0 to 8 is 2.
    EXPECT_EQ(SX::LerpAsTime(0.25f, 0, 8), 2.0f);
    EXPECT_TRUE(SX::IsNullOrEmpty<int>(nullptr));
}

TEST(Vector3ExtentionsTest, PathsAndAngles) {
    using namespace GameCore::Vector3Extentions;
    std::vector<Engine::Vector3> path{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The segments measure 5, from the 3-4-5 triangle, and 2.
    EXPECT_FLOAT_EQ(GetLength(path), 7.0f);
    EXPECT_EQ(GetLength(std::span(path).first(1)), 0.0f);
    // The vectors need not have the same length, and the angle carries no sign.
    EXPECT_FLOAT_EQ(Angle(Engine::Vector2(1, 0), Engine::Vector2(0, -2)), 90.0f);
    EXPECT_EQ(ToPlaneY({1, 2, 3}), Engine::Vector3(1, 0, 3));
    // with_x replaces x by 9, and add_y then adds 1 to the y of 2.
    EXPECT_EQ(add_y(with_x({1, 2, 3}, 9), 1), Engine::Vector3(9, 3, 3));
}

}  // namespace
}  // namespace Tests
