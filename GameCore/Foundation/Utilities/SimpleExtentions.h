#pragma once
#include <cmath>
#include <iterator>
#include <limits>
#include <ranges>
#include <vector>

#include "Engine/Values/Math.h"

// Numeric shorthands and random picks. Random numbers come from the running engine's seeded
// generator, so the same seed gives the same run.
namespace GameCore::SimpleExtentions {

/// A random index in [0, count); throws std::out_of_range for an empty collection.
int RandomIndex(size_t count);

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// A uniformly random item; throws std::out_of_range for an empty collection.
template <std::ranges::sized_range R>
auto GetRandom(const R& collection) {
    auto it = std::ranges::begin(collection);
    std::advance(it, RandomIndex(std::ranges::size(collection)));
    return *it;
}

inline bool InRange(float value, float Min, float Max) {
    return Min <= value && value <= Max;
}
inline bool InRange(int value, int Min, int Max) {
    return Min <= value && value <= Max;
}
template <std::ranges::sized_range R>
bool InRangeIndex(const R& collection, int index) {
    return InRange(index, 0, static_cast<int>(std::ranges::size(collection)) - 1);
}

inline float ToRad(float value) {
    return value * 0.017453292f;
}
inline float ToDeg(float value) {
    return value * 57.29578f;
}
inline float Sqr(float value) {
    return value * value;
}
inline float Sqrt(float value) {
    return std::sqrt(value);
}
inline float Abs(float value) {
    return std::fabs(value);
}
inline int Abs(int value) {
    return value < 0 ? -value : value;
}
/// Saturates at the ends of int; NaN gives 0.
int CeilToInt(float value);
/// The nearest whole number; an exact half goes to the even neighbour (2.5 gives 2, 3.5 gives 4).
float Round(float value);
/// Round as an integer, saturating at the ends of int; NaN gives 0.
int RoundToInt(float value);
/// 1 for zero and above, -1 below.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
inline int Sign(int value) {
    return value >= 0 ? 1 : -1;
}
inline float Pow(float value, float p) {
    return std::pow(value, p);
}
/// Within a millionth of the larger magnitude. The floor is a few subnormals, not the engine's
/// epsilon, so near zero only (almost) exact values agree: 0 and 1e-7 differ.
inline bool Approximately(float value, float other) {
    const float scale = std::fmax(std::fabs(value), std::fabs(other));
    return std::fabs(other - value) <
           std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

/// These three clamp the caller's variable in place.
inline void Clamp01(float& value) {
    value = Engine::Clamp01(value);
}
inline void Clamp(float& value, float min, float max) {
    value = Engine::Clamp(value, min, max);
}
inline void Clamp(int& value, int min, int max) {
    value = Engine::Clamp(value, min, max);
}
inline float GetAsClamped(float value, float min, float max) {
    return Engine::Clamp(value, min, max);
}
inline int GetAsClamped(int value, int min, int max) {
    return Engine::Clamp(value, min, max);
}
inline float GetAsClamped01(float value) {
    return Engine::Clamp01(value);
}
inline float LerpTo(float value, float to, float t) {
    return Engine::Lerp(value, to, t);
}
inline float LerpAsTime(float t, float from, float to) {
    return Engine::Lerp(from, to, t);
}

}  // namespace GameCore::SimpleExtentions
