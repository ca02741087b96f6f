/*
 * Finds the nearest key at or before t and the nearest one after it in a single pass, so the keys
 * need no sorting, and blends the two.
 */
#include "GameCore/Services/InterfaceParticles/ColorGradient.h"

#include <algorithm>

namespace GameCore {

void ColorGradient::Key::Describe(Engine::Type<Key>& type) {
    type.Field("time", &Key::time).Field("color", &Key::color);
}

void ColorGradient::Describe(Engine::Type<ColorGradient>& type) {
    type.Field("keys", &ColorGradient::keys);
}

Engine::Color ColorGradient::Evaluate(float t) const {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= t && (!before || key.time >= before->time)) before = &key;
        if (key.time > t && (!after || key.time < after->time)) after = &key;
    }
    if (!before && !after) return Engine::Color::White;
    if (!before) return after->color;
    if (!after) return before->color;
    // Here before->time <= t < after->time, so the divisor is above zero. With keys at 0 and 0.2,
    // t = 0.05 gives a weight of 0.25.
    return Engine::Lerp(before->color, after->color, (t - before->time) / (after->time - before->time));
}

}  // namespace GameCore
