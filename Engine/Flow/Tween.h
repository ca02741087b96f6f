#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "Engine/Flow/TweenState.h"
#include "Engine/Values/Math.h"

namespace Engine {

class Transform;

/// A weak handle to a tween or sequence. Its setters return the handle again, so a tween reads as
/// one line; on a tween that has ended they do nothing.
///
///     Tweens::Move(GetTransform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f);
///
/// A tween plays from the frame after it was made and ends by itself when done. It also ends, silently,
/// when its target is destroyed. An exception from one of its functions is logged and ends it.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    /// The default is OutQuad for a tween, Linear for a sequence.
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    /// `count` is 1 or more, or -1 for ever. A sequence cannot loop incrementally.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    /// Ends the tween with this object, and lets KillAll find it.
    TweenHandle SetTarget(Object& target) const;
    TweenHandle OnComplete(std::function<void()> call) const;
    /// After each step, once the values are set.
    TweenHandle OnUpdate(std::function<void()> call) const;
    /// When it ends for any reason but the loss of its target.
    TweenHandle OnKill(std::function<void()> call) const;

    /// With `complete`, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class Sequence;
    /// The state while the tween lives, else null.
    std::shared_ptr<Detail::TweenState> Live() const;

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens on one timeline. A tween that goes into a sequence is played by it from then on; set it up
/// before, and build the sequence before it begins.
class Sequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    /// After everything so far.
    Sequence Append(const TweenHandle& tween) const;
    /// At the same time as the tween appended last.
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float atSeconds, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> call) const;

private:
    void Add(double start, const TweenHandle& tween, bool appended) const;
};

/// Makers of tweens. Each is played by the running engine.
namespace Tweens {

/// A tween of any body; the makers below are one line each on top of it.
TweenHandle Start(std::unique_ptr<Detail::TweenBody> body, Object* target, float duration);

/// From the value `get` reads when the tween begins to `endValue`, handed to `set` each step. The
/// end value's type picks the kind: float, Vector2, Vector3 or Quaternion.
template <class T>
TweenHandle To(Object* target, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T endValue, float duration) {
    return Start(std::make_unique<Detail::RangeBody<T>>(std::move(get), std::move(set), endValue), target,
                 duration);
}

/// A number from `from` to `to`, handed to `onUpdate` each step; it has no target.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate);
/// The world position.
TweenHandle Move(Transform& transform, Vector3 to, float duration);
/// The local scale.
TweenHandle Scale(Transform& transform, Vector3 to, float duration);
/// The world rotation, along the shorter arc.
TweenHandle Rotate(Transform& transform, Quaternion to, float duration);
/// Calls `call` after `delay` seconds.
TweenHandle DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = false);
/// Hands the eased progress to `apply` each step: 0 to 1 (beyond for easings that overshoot), plus
/// the loops done for Incremental loops.
TweenHandle Custom(Object* target, float duration, std::function<void(float eased)> apply);
Sequence NewSequence();

/// Kills every tween whose target is `target`.
void KillAll(const Object& target, bool complete = false);

}  // namespace Tweens
}  // namespace Engine
