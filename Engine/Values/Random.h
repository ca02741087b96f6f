#pragma once

// A small, fast, seeded random number generator: xoshiro128** (Blackman and Vigna), seeded
// through SplitMix64.
//
// The same seed gives the same sequence on every machine and with every compiler and standard
// library: no std:: distributions, no sin or cos (whose last bits differ between C libraries).
// Points are drawn on an integer grid by rejection, and only correctly rounded operations (+, -, *,
// /, sqrt) turn them into floats.

#include <array>
#include <cstdint>

#include "Engine/Values/Math.h"

namespace Engine {

class Random {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    /// Restarts the sequence of this seed.
    void Seed(std::uint64_t seed);

    /// The next 32 random bits.
    std::uint32_t NextUInt();

    /// An integer in [minInclusive, maxExclusive), without bias; minInclusive when max <= min.
    int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive] (either order), both ends reachable.
    float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1], both ends reachable, in steps of 1/16777215.
    float Value();
    /// A point inside the circle of radius 1, uniformly.
    Vector2 InsideUnitCircle();
    /// A point inside the ball of radius 1, uniformly.
    Vector3 InsideUnitSphere();
    /// A direction, uniformly over the sphere (length 1).
    Vector3 OnUnitSphere();
    /// A rotation, uniformly over all rotations.
    Quaternion RotationUniform();

    /// The generator's state, for a save; SetState resumes the sequence from it.
    using State = std::array<std::uint32_t, 4>;
    State GetState() const { return _s; }
    /// An all-zero state (which would only give zeros) is replaced by the state of seed 0.
    void SetState(const State& state);

private:
    State _s{};
};

}  // namespace Engine
