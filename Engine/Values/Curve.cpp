/*
 * Keeps keyframes sorted by time and interpolates between them. The constructors sort, and AddKey
 * and MoveKey insert at the right place, so Evaluate can find its segment by binary search. Key
 * times are checked for NaN before they are stored, because the ordering depends on it.
 */
#include "Engine/Values/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

Curve::Curve(std::initializer_list<Keyframe> keys) : _keys(keys) {
    Sort();
}

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // The slope serves as both tangents, which makes the cubic a straight line: (0, 0) to (2, 10)
    // gives 5. Equal times would divide by zero, so they get 0.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return Curve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

Curve Curve::Constant(float v) {
    return Curve{{0, v, 0, 0}, {1, v, 0, 0}};
}

namespace {

void CheckTime(float time) {
    // NaN compares false with everything, which breaks the strict ordering that sorting and
    // upper_bound rely on.
    if (std::isnan(time)) throw std::invalid_argument("Curve: a key's time is NaN");
}

}  // namespace

void Curve::Sort() {
    for (const Keyframe& key : _keys)
        CheckTime(key.time);
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Evaluate(float t) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    if (!(t > first.time)) return first.value;  // NaN too
    if (t >= last.time) return last.value;
    // The first key later than t; the segment is [k0, k1) with k0.time <= t < k1.time.
    const auto upper = std::upper_bound(_keys.begin(), _keys.end(), t,
                                        [](float time, const Keyframe& key) { return time < key.time; });
    // The early returns leave first.time < t < last.time, so `upper` is neither the beginning nor
    // the end and both neighbours exist.
    const Keyframe& k1 = *upper;
    const Keyframe& k0 = *(upper - 1);
    const float dt = k1.time - k0.time;
    // Must come before the arithmetic, where an infinite tangent would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // EaseInOut(0, 0, 1, 10) at 0.25: h01 is 0.15625, so the value is 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

void Curve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) {
        throw std::out_of_range("Curve: key " + std::to_string(index) + " of " + std::to_string(Length()));
    }
}

const Keyframe& Curve::operator[](int index) const {
    CheckIndex(index);
    return _keys[index];
}

int Curve::AddKey(const Keyframe& key) {
    CheckTime(key.time);
    // Finds the place after keys of equal time, so a new key follows them.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

int Curve::MoveKey(int index, const Keyframe& key) {
    // Checked before the removal, so a NaN time throws with the old key still in place.
    CheckTime(key.time);
    RemoveKey(index);
    return AddKey(key);
}

void Curve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

}  // namespace Engine
