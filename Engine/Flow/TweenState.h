#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Values/Math.h"

namespace Engine {

/// What a looping tween does at the end of each loop: start again, play back, or go on from where it
/// ended by the same change again.
enum class LoopType { Restart, Yoyo, Incremental };

namespace Detail {

/// Where along its run a tween is.
struct TweenPoint {
    float position;  // eased progress, 0 to 1 (beyond for easings that overshoot), plus the loop
                     // index for Incremental loops
    int64_t loop;
    bool backwards;  // the way back of a Yoyo loop
};

/// What a tween drives.
class TweenBody {
public:
    virtual ~TweenBody() = default;
    /// Once, when the delay is over: reads the values the tween starts from.
    virtual void Begin() {}
    virtual void Apply(const TweenPoint& point) = 0;
};

template <class T>
T Interpolate(const T& from, const T& to, float position) {
    return LerpUnclamped(from, to, position);
}
inline Quaternion Interpolate(const Quaternion& from, const Quaternion& to, float position) {
    return SlerpUnclamped(from, to, position);
}

/// A value from a start to an end: the start is given, or read through `get` when the tween begins.
template <class T>
class RangeBody : public TweenBody {
public:
    RangeBody(std::function<T()> get, std::function<void(T)> set, T to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}
    RangeBody(T from, std::function<void(T)> set, T to) : _set(std::move(set)), _from(from), _to(to) {}

    void Begin() override {
        if (_get) _from = _get();
    }
    void Apply(const TweenPoint& point) override { _set(Interpolate(_from, _to, point.position)); }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _from{};
    T _to;
};

/// Hands the position to a function.
class CustomBody : public TweenBody {
public:
    explicit CustomBody(std::function<void(float)> apply) : _apply(std::move(apply)) {}
    void Apply(const TweenPoint& point) override { _apply(point.position); }

private:
    std::function<void(float)> _apply;
};

/// One tween or sequence: its timing, its callbacks and its own clock. The scheduler or a sequence
/// holds it; handles see it weakly.
class TweenState {
public:
    std::unique_ptr<TweenBody> body;  // null for a delayed call
    Ref<Object> target;
    bool hasTarget = false;
    bool isSequence = false;
    bool inSequence = false;  // played by a sequence, not by the scheduler
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool playing = true;
    uint64_t createdFrame = 0;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

    /// Not killed, and its target (if it has one) still exists.
    bool Alive() const { return !_killed && (!hasTarget || target); }
    bool Begun() const { return _begun; }
    /// Delay and every loop; infinite when endless.
    double Length() const;

    /// Plays on by so many seconds; at its end it completes and is killed.
    void Advance(double seconds);
    /// Shows the tween at `time` of its own clock (delay included) and calls OnUpdate; does nothing
    /// before the delay is over the first time. True at the end of the last loop.
    bool Place(double time);
    /// With `complete`, first goes to the end (of this loop, when endless) and calls OnComplete; then
    /// OnKill.
    void Kill(bool complete);
    /// Kills without a callback: its target went.
    void Abandon() { _killed = true; }

private:
    void Render(int64_t loop, double progress);
    /// Game code: an exception is logged with the target and kills this tween.
    template <class F>
    void Guarded(F&& work);

    double _elapsed = 0;
    bool _begun = false;
    bool _killed = false;
};

}  // namespace Detail
}  // namespace Engine
