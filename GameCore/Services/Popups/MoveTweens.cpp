/*
 * Three components that each start a movement tween, on enabling if `_tweenOnEnable` is set or
 * whenever RunTween is called, and raise `_onComplete` at its end. The two that move an anchored
 * position keep the tween's handle, so that Disabled can kill it. Where a target is used, its
 * position is read once at the start, so a target that moves afterwards is not followed.
 */
#include "GameCore/Services/Popups/MoveTweens.h"

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/InterfaceTweens.h"
#include "GameCore/Services/Popups/TweenCallbacks.h"

namespace GameCore::Tweening {

void MoveAnchoredPositionTween::Describe(Engine::Type<MoveAnchoredPositionTween>& type) {
    type.Field("_rectTransformTarget", &MoveAnchoredPositionTween::_rectTransformTarget)
        .Field("_tweenOnEnable", &MoveAnchoredPositionTween::_tweenOnEnable)
        .Field("_start", &MoveAnchoredPositionTween::_start)
        .Field("_end", &MoveAnchoredPositionTween::_end)
        .Field("_duration", &MoveAnchoredPositionTween::_duration)
        .Field("_useSnapping", &MoveAnchoredPositionTween::_useSnapping)
        .Field("_ease", &MoveAnchoredPositionTween::_ease)
        .Field("_onComplete", &MoveAnchoredPositionTween::_onComplete)
        .Operation("RunTween", &MoveAnchoredPositionTween::RunTween);
}

void MoveAnchoredPositionTween::Enabled() {
    if (_tweenOnEnable) RunTween();
}

void MoveAnchoredPositionTween::RunTween() {
    // Only the end is handed to MoveAnchored, so the start has to be put in place first. Without
    // this a replay would set out from where the last one left the element.
    _rectTransformTarget->SetAnchoredPosition(_start);
    // Kept for Disabled, which kills it with true and so asks for the slide to be completed, not
    // left halfway.
    _tween = Engine::Tweens::MoveAnchored(*_rectTransformTarget, _end, _duration, _useSnapping)
                 .SetEase(_ease)
                 .OnComplete(RaiseWhileAlive(*this, &MoveAnchoredPositionTween::_onComplete));
}

void MoveAnchoredPositionToTargetTween::Describe(Engine::Type<MoveAnchoredPositionToTargetTween>& type) {
    using Self = MoveAnchoredPositionToTargetTween;
    // RunTween has two forms, one that looks up the target and one that is given a position; the
    // casts tell them apart.
    type.Field("_tweenOnEnable", &Self::_tweenOnEnable)
        .Field("_target", &Self::_target)
        .Field("_duration", &Self::_duration)
        .Field("_ease", &Self::_ease)
        .Field("_onComplete", &Self::_onComplete)
        .Operation("RunTween", static_cast<void (Self::*)()>(&Self::RunTween))
        .Operation("RunTween", static_cast<void (Self::*)(Engine::Vector2)>(&Self::RunTween));
}

void MoveAnchoredPositionToTargetTween::Woken() {
    // The only place that sets rectTransform, which is not among the described fields. It has to
    // run before either RunTween, as they use it without a test.
    rectTransform = GetEntity().GetComponent<Engine::RectTransform>();
}

void MoveAnchoredPositionToTargetTween::Enabled() {
    if (_tweenOnEnable) RunTween();
}

void MoveAnchoredPositionToTargetTween::RunTween() {
    // The target's anchored position is passed on unconverted: a target at (10, 20) sends this
    // element to (10, 20) in its own anchored coordinates.
    RunTween(_target.Value()->AnchoredPosition());
}

void MoveAnchoredPositionToTargetTween::RunTween(Engine::Vector2 anchoredPosition) {
    // No start is set here, unlike in MoveAnchoredPositionTween, so the slide begins wherever the
    // element is.
    _doAnchorePositionTween =
        Engine::Tweens::MoveAnchored(*rectTransform, anchoredPosition, _duration)
            .SetEase(_ease)
            .OnComplete(RaiseWhileAlive(*this, &MoveAnchoredPositionToTargetTween::_onComplete));
}

void MoveToTargetTween::Describe(Engine::Type<MoveToTargetTween>& type) {
    type.Field("_tweenOnEnable", &MoveToTargetTween::_tweenOnEnable)
        .Field("_target", &MoveToTargetTween::_target)
        .Field("_duration", &MoveToTargetTween::_duration)
        .Field("_ease", &MoveToTargetTween::_ease)
        .Field("_onComplete", &MoveToTargetTween::_onComplete)
        .Operation("RunTween", static_cast<void (MoveToTargetTween::*)()>(&MoveToTargetTween::RunTween))
        .Operation("RunTween",
                   static_cast<void (MoveToTargetTween::*)(Engine::Vector3)>(&MoveToTargetTween::RunTween));
}

void MoveToTargetTween::Enabled() {
    if (_tweenOnEnable) RunTween();
}

void MoveToTargetTween::RunTween() {
    // Asks the reference for a position once and leaves the rest to the other form.
    RunTween(_target.Position());
}

void MoveToTargetTween::RunTween(Engine::Vector3 position) {
    Engine::Tweens::Move(GetTransform(), position, _duration)
        .SetEase(_ease)
        .OnComplete(RaiseWhileAlive(*this, &MoveToTargetTween::_onComplete));
}

}  // namespace GameCore::Tweening
