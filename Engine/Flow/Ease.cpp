/*
 * Evaluate settles both ends of the range and then picks a curve. Most In curves have their Out
 * form derived by mirroring, as 1 - in(1 - t), and their InOut form by joining two half-size
 * copies, so a change to an In curve reaches those forms as well.
 */
#include "Engine/Flow/Ease.h"

#include <cmath>

#include "Engine/Values/Math.h"

namespace Engine {
namespace {

constexpr float backOvershoot = 1.70158f;

// Four parabolas of the same steepness. As n is d squared, the first reaches 1 at t = 1/d, and the
// later ones meet at 1 while dipping to 0.75, 0.9375 and 0.984375 in between.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// With inQuad, 0.25 gives in(0.5) / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
// Negative for small t: at 0.5 it is about -0.088.
float inBack(float t) {
    return t * t * ((backOvershoot + 1) * t - backOvershoot);
}
// Near 0 this tends to 2^-10, not 0; Evaluate supplies the exact 0.
float inExpo(float t) {
    return std::pow(2.0f, 10 * t - 10);
}
/// Overshoots and settles in shrinking swings, three a second of the ease.
float outElastic(float t) {
    constexpr float period = 2 * Pi / 3;
    return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * period) + 1;
}
float inBackWide(float t) {
    constexpr float s = backOvershoot * 1.525f;
    return t * t * ((s + 1) * t - s);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Negated so that a NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return 1 - inSine(1 - t);
        case Ease::InOutSine:
            return inOut(t, inSine);
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return 1 - inQuad(1 - t);
        case Ease::InOutQuad:
            return inOut(t, inQuad);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return 1 - inCubic(1 - t);
        case Ease::InOutCubic:
            return inOut(t, inCubic);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(1 - t);
        case Ease::InOutBack:
            return inOut(t, inBackWide);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutElastic:
            return outElastic(t);
    }
    return t;
}

}  // namespace Engine
