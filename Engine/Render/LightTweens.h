/*
 * Declares tweens that bring a Sun's intensity or light colour to a given value.
 */
#pragma once
#include "Engine/Flow/Tween.h"
#include "Engine/Values/Color.h"

namespace Engine {

class Sun;

namespace Tweens {

TweenHandle Intensity(Sun& sun, float to, float duration);
TweenHandle LightColor(Sun& sun, Color to, float duration);

}  // namespace Tweens
}  // namespace Engine
