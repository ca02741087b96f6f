/*
 * Advances a state of four 32-bit words in NextUInt and builds integers, floats, points and
 * rotations from its output. Seed and SetState are the other two ways the state changes, and both
 * keep it from being all zero. The integer Range may redraw, and the point and rotation methods
 * loop until integer coordinates land in the ball, so the number of draws per call varies and an
 * added or reordered call shifts the results after it.
 */
#include "Engine/Values/Random.h"

#include <cmath>

namespace Engine {

namespace {

constexpr std::int64_t kRadius = std::int64_t{1} << 24;  // the grid's unit
constexpr std::int64_t kRadius2 = kRadius * kRadius;

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

/// An odd grid coordinate in [-(2^24 - 1), 2^24 - 1]; exactly a float once divided by 2^24.
std::int64_t Coordinate(Random& random) {
    // The top 24 bits give k in [0, 2^24 - 1], mapped to 2k - (2^24 - 1): k = 0 gives -16777215
    // and k = 8388608 gives 1. An odd result is never 0, and the grid is symmetric about 0.
    return 2 * static_cast<std::int64_t>(random.NextUInt() >> 8) - (kRadius - 1);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    _s = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
          static_cast<std::uint32_t>(b >> 32)};
    // All zero is a fixed point of the xor and shift steps in NextUInt, which would then return 0
    // for ever.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) _s[0] = 1;
}

void Random::SetState(const State& state) {
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        Seed(0);
    } else {
        _s = state;
    }
}

std::uint32_t Random::NextUInt() {
    // The result and t both need _s[1] as it was before the lines below change it. The order of
    // the xors is part of the sequence too.
    const std::uint32_t result = RotateLeft(_s[1] * 5, 7) * 9;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = RotateLeft(_s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                           static_cast<std::int64_t>(minInclusive));
    // Lemire's multiply-and-reject: unbiased, and usually one draw.
    std::uint64_t m = std::uint64_t{NextUInt()} * range;
    if (static_cast<std::uint32_t>(m) < range) {
        // This is 2^32 mod range, which is below range, so the division is needed only when the
        // low half is below range. For range 6 it is 4: a draw of 2^31 gives m = 3 * 2^32 with low
        // half 0 and is redrawn, while 2^31 + 1 gives low half 6 and yields 3.
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(m) < threshold)
            m = std::uint64_t{NextUInt()} * range;
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(m >> 32));
}

float Random::Value() {
    // Both the 24-bit number and 2^24 - 1 are exact floats, so the largest draw gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = Value();
    // (b - a) * v is exact in double for any reasonable range, so no fused multiply-add can make
    // the result differ between machines.
    const double a = minInclusive, b = maxInclusive;
    const float r = static_cast<float>(a + (b - a) * v);
    const float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    const float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return r < lo ? lo : (r > hi ? hi : r);
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        // Separate declarators fix the order of the draws. As arguments of one call they could be
        // evaluated in either order, and one seed could give different points under different
        // compilers.
        const std::int64_t x = Coordinate(*this), y = Coordinate(*this);
        // The test is exact in integers, and so are the conversions (|x| < 2^24) and the division
        // by a power of two.
        if (x * x + y * y <= kRadius2) return Vector2(float(x), float(y)) / float(kRadius);
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const std::int64_t x = Coordinate(*this), y = Coordinate(*this), z = Coordinate(*this);
        if (x * x + y * y + z * z <= kRadius2) return Vector3(float(x), float(y), float(z)) / float(kRadius);
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        const std::int64_t x = Coordinate(*this), y = Coordinate(*this), z = Coordinate(*this);
        const std::int64_t sum = x * x + y * y + z * z;
        // Leaving out the inner ball too keeps the directions uniform and the lengths well-conditioned.
        if (sum > kRadius2 || sum < kRadius2 / 16) continue;
        const double length = std::sqrt(static_cast<double>(sum));
        return {static_cast<float>(x / length), static_cast<float>(y / length),
                static_cast<float>(z / length)};
    }
}

Quaternion Random::RotationUniform() {
    // A uniform point on the 3-sphere of unit quaternions is a uniform rotation.
    while (true) {
        const std::int64_t w = Coordinate(*this), x = Coordinate(*this), y = Coordinate(*this),
                           z = Coordinate(*this);
        // Four squares sum to less than 2^50, well within 64 bits.
        const std::int64_t sum = w * w + x * x + y * y + z * z;
        if (sum > kRadius2 || sum < kRadius2 / 16) continue;
        const double length = std::sqrt(static_cast<double>(sum));
        return Quaternion(static_cast<float>(w / length), static_cast<float>(x / length),
                          static_cast<float>(y / length), static_cast<float>(z / length));
    }
}

}  // namespace Engine
