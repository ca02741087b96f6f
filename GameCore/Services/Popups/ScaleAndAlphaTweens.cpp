/*
 * Components that tween an alpha or a scale. In ImageAlphaTween and ScaleTween, RunTween puts the
 * start value back, has ConfigTween make a tween if none is active, and plays the one kept in
 * `tween`. ConfigTween gives a new tween its ease, completion event and loops before keeping it.
 * LoopedScaleTween has no such calls: it starts whenever it is enabled and swings between `from`
 * and `to`.
 */
#include "GameCore/Services/Popups/ScaleAndAlphaTweens.h"

#include <memory>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/InterfaceTweens.h"
#include "GameCore/Services/Popups/TweenCallbacks.h"

namespace GameCore::Tweening {

void ImageAlphaTween::Describe(Engine::Type<ImageAlphaTween>& type) {
    type.Field("_graphics", &ImageAlphaTween::_graphics)
        .Field("_tweenOnEnable", &ImageAlphaTween::_tweenOnEnable)
        .Field("_startAlpha", &ImageAlphaTween::_startAlpha)
        .Field("_endAlpha", &ImageAlphaTween::_endAlpha)
        .Field("_duration", &ImageAlphaTween::_duration)
        .Field("_ease", &ImageAlphaTween::_ease)
        .Field("_setLoop", &ImageAlphaTween::_setLoop)
        .Field("_loopsCount", &ImageAlphaTween::_loopsCount)
        .Field("_loopType", &ImageAlphaTween::_loopType)
        .Field("_overrideCanvasGroup", &ImageAlphaTween::_overrideCanvasGroup)
        .Field("_onComplete", &ImageAlphaTween::_onComplete)
        .Operation("RunTween", static_cast<void (ImageAlphaTween::*)()>(&ImageAlphaTween::RunTween))
        .Operation("ConfigTween", static_cast<void (ImageAlphaTween::*)()>(&ImageAlphaTween::ConfigTween));
}

void ImageAlphaTween::FindGraphic() {
    // A graphic that is already set wins; the entity's own is only the fallback.
    if (!_graphics) _graphics = GetEntity().GetComponent<Engine::Graphic>();
}

void ImageAlphaTween::Enabled() {
    // Done even if `_tweenOnEnable` is off, so that a later RunTween has a graphic to work on.
    FindGraphic();
    if (_tweenOnEnable) RunTween();
}

void ImageAlphaTween::RunTween() {
    _graphics->SetAlpha(_startAlpha);
    // With a canvas group set, both receive the start alpha, but ConfigTween then fades the group
    // alone.
    if (_overrideCanvasGroup) _overrideCanvasGroup->SetAlpha(_startAlpha);
    // A tween that is still active is played again as it stands, so changed settings count only
    // once a new one is made.
    if (!tween.IsActive()) ConfigTween();
    tween.Play();
}

void ImageAlphaTween::RunTween(std::function<void()> onComplete) {
    // The id is known only when AddListener returns, yet the listener needs it to remove itself.
    // The shared box can be captured beforehand and is filled by the assignment, in time for the
    // first call.
    auto id = std::make_shared<Engine::Callback<>::HandlerId>();
    *id = _onComplete.AddListener(this, std::function<void()>([this, id, onComplete = std::move(onComplete)] {
                                      // Runs before the removal, while the listener that holds the
                                      // function is still registered. An empty function is
                                      // accepted and skipped.
                                      if (onComplete) onComplete();
                                      _onComplete.RemoveListener(*id);
                                  }));
}

void ImageAlphaTween::ConfigTween() {
    ConfigTween(_overrideCanvasGroup ? Engine::Tweens::Fade(*_overrideCanvasGroup, _endAlpha, _duration)
                                     : Engine::Tweens::Fade(*_graphics, _endAlpha, _duration));
}

void ImageAlphaTween::ConfigTween(Engine::TweenHandle made) {
    made.SetEase(_ease).OnComplete(RaiseWhileAlive(*this, &ImageAlphaTween::_onComplete));
    // Without `_setLoop`, the count and the loop type have no effect.
    if (_setLoop) made.SetLoops(_loopsCount, _loopType);
    tween = made;
}

void ScaleTween::Describe(Engine::Type<ScaleTween>& type) {
    type.Field("_tweenOnEnable", &ScaleTween::_tweenOnEnable)
        .Field("_startScale", &ScaleTween::_startScale)
        .Field("_endScale", &ScaleTween::_endScale)
        .Field("_duration", &ScaleTween::_duration)
        .Field("_ease", &ScaleTween::_ease)
        .Field("_setLoop", &ScaleTween::_setLoop)
        .Field("_loopsCount", &ScaleTween::_loopsCount)
        .Field("_loopType", &ScaleTween::_loopType)
        .Field("_onComplete", &ScaleTween::_onComplete)
        .Operation("RunTween", &ScaleTween::RunTween)
        .Operation("ConfigTween", static_cast<void (ScaleTween::*)()>(&ScaleTween::ConfigTween))
        .Operation("Reset", &ScaleTween::Reset)
        .Operation("Stop", &ScaleTween::Stop)
        .Operation("Pause", &ScaleTween::Pause);
}

void ScaleTween::Enabled() {
    if (_tweenOnEnable) RunTween();
}

void ScaleTween::RunTween() {
    // Comes before the tween is made, because ConfigTween passes only the end scale; the start has
    // to be on the transform already.
    Reset();
    if (!tween.IsActive()) ConfigTween();
    tween.Play();
}

void ScaleTween::ConfigTween() {
    ConfigTween(Engine::Tweens::Scale(GetTransform(), _endScale, _duration));
}

void ScaleTween::ConfigTween(Engine::TweenHandle made) {
    made.SetEase(_ease).OnComplete(RaiseWhileAlive(*this, &ScaleTween::_onComplete));
    if (_setLoop) made.SetLoops(_loopsCount, _loopType);
    tween = made;
}

void ScaleTween::Reset() {
    GetTransform().SetLocalScale(_startScale);
}

void ScaleTween::Stop() {
    // Works by transform and not through `tween`, so tweens that other components run on this
    // transform are ended too. True asks for completion, which can leave the end scale behind;
    // Reset therefore has to come second.
    Engine::Tweens::KillAll(GetTransform(), true);
    Reset();
}

void LoopedScaleTween::Describe(Engine::Type<LoopedScaleTween>& type) {
    type.Field("from", &LoopedScaleTween::from)
        .Field("to", &LoopedScaleTween::to)
        .Field("_duration", &LoopedScaleTween::_duration)
        .Field("_ease", &LoopedScaleTween::_ease);
}

void LoopedScaleTween::Enabled() {
    GetTransform().SetLocalScale(from);
    // A tween left from an earlier enabling is reused, since a second one would compete with it
    // for the same scale.
    if (scaleTween.IsActive()) {
        scaleTween.Play();
        return;
    }
    // Yoyo turns round at each end: with a duration of 1, the scale goes from `from` to `to` in
    // the first second and back in the next.
    scaleTween = Engine::Tweens::Scale(GetTransform(), to, _duration)
                     .SetEase(_ease)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace GameCore::Tweening
