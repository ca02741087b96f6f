#pragma once

// A curve of keyframes: a value over time, for fades, easing and speeds authored as data.

#include <initializer_list>
#include <vector>

namespace Engine {

/// A key of a curve. The tangents are slopes (value per unit of time) at the key, coming in and
/// going out. An infinite out-tangent (or in-tangent of the next key) holds the value as a step.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class Curve {
public:
    Curve() = default;
    /// The keys, sorted here by time (keys of equal time keep their order). A NaN time throws
    /// std::invalid_argument, here and in AddKey and MoveKey.
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    /// From (t0, v0) to (t1, v1) in a straight line.
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), starting and ending flat (smoothstep).
    static Curve EaseInOut(float t0, float v0, float t1, float v1);
    /// The value v from time 0 to 1 (and, being clamped, everywhere).
    static Curve Constant(float v);

    /// The value at time t: cubic Hermite between the keys around t, the first key's value before
    /// the first key and the last key's after the last. 0 for a curve without keys. A NaN time
    /// reads as before the first key.
    float Evaluate(float t) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    /// Checked: throws std::out_of_range for a bad index.
    const Keyframe& operator[](int index) const;

    /// Inserts a key in time order; returns its index.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    /// Replaces key `index` with `key`, moving it to keep time order; returns its new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    /// The times of the first and last keys (0 for no keys).
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    void Sort();
    void CheckIndex(int index) const;

    std::vector<Keyframe> _keys;
};

}  // namespace Engine
