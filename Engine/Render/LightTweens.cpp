/*
 * Builds tweens that run a Sun's intensity or light colour to a target value, reading and writing
 * it through callbacks that each hold a Ref to the sun.
 */
#include "Engine/Render/LightTweens.h"

#include "Engine/Render/Sun.h"

namespace Engine::Tweens {

TweenHandle Intensity(Sun& sun, float to, float duration) {
    Ref<Sun> s(&sun);
    return To<float>(
        &sun, [s] { return s->Intensity(); }, [s](float i) { s->SetIntensity(i); }, to, duration);
}

TweenHandle LightColor(Sun& sun, Color to, float duration) {
    Ref<Sun> s(&sun);
    return To<Color>(
        &sun, [s] { return s->LightColor(); }, [s](Color c) { s->SetLightColor(c); }, to, duration);
}

}  // namespace Engine::Tweens
