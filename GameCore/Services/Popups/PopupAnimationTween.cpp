/*
 * Plays the opening and closing of a popup as a sequence that scales its transform and fades the
 * backdrop `_back` together. Open and Close raise their start event, set the starting scale, get
 * the sequence from Animate, and attach their own end step before playing it. Animate keeps the
 * two tweens and the sequence in fields, so that KillKept can end them.
 */
#include "GameCore/Services/Popups/PopupAnimationTween.h"

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/InterfaceTweens.h"

namespace GameCore {

void PopupAnimationTween::Describe(Engine::Type<PopupAnimationTween>& type) {
    type.Field("_back", &PopupAnimationTween::_back)
        .Field("_maxFadeAlphaValue", &PopupAnimationTween::_maxFadeAlphaValue)
        .Field("_duration", &PopupAnimationTween::_duration)
        .Field("_easeOpen", &PopupAnimationTween::_easeOpen)
        .Field("_easeClose", &PopupAnimationTween::_easeClose)
        .Field("_onOpenStart", &PopupAnimationTween::_onOpenStart)
        .Field("_onOpenComplete", &PopupAnimationTween::_onOpenComplete)
        .Field("_onCloseStart", &PopupAnimationTween::_onCloseStart)
        .Field("_onCloseComplete", &PopupAnimationTween::_onCloseComplete)
        .Field("_desableOnOpenInEditorMode", &PopupAnimationTween::_desableOnOpenInEditorMode)
        .Operation("Open", static_cast<void (PopupAnimationTween::*)()>(&PopupAnimationTween::Open))
        .Operation("Open", static_cast<void (PopupAnimationTween::*)(float)>(&PopupAnimationTween::Open))
        .Operation("Close", &PopupAnimationTween::Close);
}

void PopupAnimationTween::Open() {
    // Needed on every opening, because the end of Close deactivates the backdrop.
    _back->GetEntity().SetActive(true);
    _onOpenStart.Invoke();
    // Only the scale is set back; the backdrop's alpha is not touched, so its fade starts from the
    // present value.
    GetTransform().SetLocalScale({0, 0, 0});
    Animate({1, 1, 1}, _maxFadeAlphaValue, _easeOpen).OnComplete([this] { _onOpenComplete.Invoke(); }).Play();
}

// The backdrop and `_onOpenStart` wait for the delay too, as everything happens in the plain Open.
void PopupAnimationTween::Open(float delay) {
    // Targeted at this component, so the wait ends with it.
    Engine::Tweens::DelayedCall(
        delay, [this] { Open(); }, true)
        .SetTarget(*this);
}

void PopupAnimationTween::Close() {
    _onCloseStart.Invoke();
    GetTransform().SetLocalScale({1, 1, 1});
    Animate({0, 0, 0}, 0, _easeClose)
        .OnComplete([this] {
            // Tested again although Animate has already used it, since the backdrop may have gone
            // during the animation.
            if (_back) _back->GetEntity().SetActive(false);
            _onCloseComplete.Invoke();
            KillKept(true);
        })
        .Play();
}

Engine::Sequence PopupAnimationTween::Animate(Engine::Vector3 scale, float alpha, Engine::Ease ease) {
    _scaleTween = Engine::Tweens::Scale(GetTransform(), scale, _duration).SetEase(ease);
    _fadeTween = Engine::Tweens::Fade(*_back, alpha, _duration).SetEase(ease);
    _seq = Engine::Tweens::NewSequence();
    // Join sets the fade beside the scaling instead of after it: with 0.4 seconds each, the
    // sequence lasts 0.4 and not 0.8.
    _seq.Append(_scaleTween).Join(_fadeTween).SetTarget(*this);
    return _seq;
}

void PopupAnimationTween::KillKept(bool complete) {
    _scaleTween.Kill(complete);
    _fadeTween.Kill(complete);
    _seq.Kill(complete);
}

void PopupAnimationTween::Destroyed() {
    // False asks for the animations to be dropped without completing, so the end steps, which use
    // this component, are not set off while it goes away.
    KillKept(false);
}

}  // namespace GameCore
