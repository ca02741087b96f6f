/*
 * Fades `_graphic` to alpha 1 or 0 through one shared Fade, which is given only the end value and
 * sets no starting alpha. `_graphic` must be set before any of the forms is used.
 */
#include "GameCore/Services/Popups/FadeInOut.h"

#include "Engine/UI/InterfaceTweens.h"
#include "GameCore/Services/Popups/TweenCallbacks.h"

namespace GameCore {

void FadeInOut::Describe(Engine::Type<FadeInOut>& type) {
    type.Field("_graphic", &FadeInOut::_graphic)
        .Field("_time", &FadeInOut::_time)
        .Field("_onCompleteFadeIn", &FadeInOut::_onCompleteFadeIn)
        .Field("_onCompleteFadeOut", &FadeInOut::_onCompleteFadeOut)
        .Operation("Fade_In", static_cast<void (FadeInOut::*)(float)>(&FadeInOut::Fade_In))
        .Operation("Fade_Out", static_cast<void (FadeInOut::*)(float)>(&FadeInOut::Fade_Out));
}

void FadeInOut::Fade_In(float time) {
    // The event takes the place of a caller's callback, and the given time is used instead of
    // `_time`.
    Fade(1, time, RaiseWhileAlive(*this, &FadeInOut::_onCompleteFadeIn));
}

void FadeInOut::Fade_Out(float time) {
    Fade(0, time, RaiseWhileAlive(*this, &FadeInOut::_onCompleteFadeOut));
}

void FadeInOut::Fade(float alpha, float time, std::function<void()> onComplete) {
    Engine::TweenHandle tween = Engine::Tweens::Fade(*_graphic, alpha, time);
    // An empty function is not attached, so a caller may pass one and the fade then ends without a
    // signal.
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace GameCore
