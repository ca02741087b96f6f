/*
 * Turns calls on a weak handle into changes of the tween state behind it, and makes new tweens.
 * The setters lock the state, write a field if the tween still lives, and return a copy of the
 * handle so that calls chain. The makers end in Start, which gives the body to the current Flow's
 * scheduler and wraps the result in a handle. Nothing is played here; the state reads the written
 * fields when it is advanced.
 */
#include "Engine/Flow/Tween.h"

#include <stdexcept>

#include "Engine/Core/Transform.h"
#include "Engine/Flow/Flow.h"

namespace Engine {

// The returned pointer keeps the state in memory while the caller uses it. A state that was killed
// or lost its target gives null even if something still holds it.
std::shared_ptr<Detail::TweenState> TweenHandle::Live() const {
    std::shared_ptr<Detail::TweenState> state = _state.lock();
    return state && state->Alive() ? state : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto state = Live()) state->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (auto state = Live()) state->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    // Tested before the state is looked up, so a bad count throws on an ended tween too.
    if (count == 0 || count < -1) throw std::invalid_argument("a tween loops once or more, or -1 for ever");
    if (auto state = Live()) {
        // Comes before the writes, so a refused call leaves the old loop settings in place.
        if (state->isSequence && type == LoopType::Incremental)
            throw std::invalid_argument("a sequence cannot loop incrementally");
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
    if (auto state = Live()) state->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object& target) const {
    if (auto state = Live()) {
        state->target = Ref<Object>(&target);
        // Without the flag, Alive() would ignore the reference and the tween would outlive its
        // target.
        state->hasTarget = true;
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> call) const {
    if (auto state = Live()) state->onComplete = std::move(call);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> call) const {
    if (auto state = Live()) state->onUpdate = std::move(call);
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> call) const {
    if (auto state = Live()) state->onKill = std::move(call);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (auto state = Live()) state->Kill(complete);
}

void TweenHandle::Pause() const {
    if (auto state = Live()) state->playing = false;
}

void TweenHandle::Play() const {
    if (auto state = Live()) state->playing = true;
}

bool TweenHandle::IsActive() const {
    return Live() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    auto state = Live();
    return state && state->playing;
}

namespace Tweens {

TweenHandle Start(std::unique_ptr<Detail::TweenBody> body, Object* target, float duration) {
    return TweenHandle(Flow::Current().Tweens().Add(std::move(body), target, duration));
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // The start value is given, so the body has no getter and Begin leaves that value alone.
    return Start(std::make_unique<Detail::RangeBody<float>>(from, std::move(onUpdate), to), nullptr,
                 duration);
}

TweenHandle Move(Transform& transform, Vector3 to, float duration) {
    // The lambdas hold this reference, not the transform itself. The transform is also passed as
    // target, so the tween stops counting as alive once it is destroyed.
    Ref<Transform> t(&transform);
    return To<Vector3>(
        &transform, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}

TweenHandle Scale(Transform& transform, Vector3 to, float duration) {
    Ref<Transform> t(&transform);
    return To<Vector3>(
        &transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Rotate(Transform& transform, Quaternion to, float duration) {
    Ref<Transform> t(&transform);
    return To<Quaternion>(
        &transform, [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration);
}

TweenHandle DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
    // The wait is the duration of a tween without a body, and the call is its OnComplete. It
    // therefore runs once, after the last loop: a delay of 2 with SetLoops(3) calls after 6
    // seconds.
    return Start(nullptr, nullptr, delay)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(call));
}

TweenHandle Custom(Object* target, float duration, std::function<void(float eased)> apply) {
    return Start(std::make_unique<Detail::CustomBody>(std::move(apply)), target, duration);
}

void KillAll(const Object& target, bool complete) {
    Flow::Current().Tweens().KillAll(target, complete);
}

}  // namespace Tweens
}  // namespace Engine
