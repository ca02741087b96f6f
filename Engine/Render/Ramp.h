#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// A value over a span from 0 to 1 given as (time, value) keys in time order, straight between
/// them: what data writes for a width along a trail or a size over a particle's life. Before the
/// first key it has the first key's value, after the last the last's; no keys at all give 1.
inline float EvaluateRamp(const std::vector<glm::vec2>& keys, float t) {
    if (keys.empty()) return 1;
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            const float span = keys[i].x - keys[i - 1].x;
            const float f = span > 0 ? (t - keys[i - 1].x) / span : 1;
            return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * f;
        }
    }
    return keys.back().y;
}

}  // namespace Engine
