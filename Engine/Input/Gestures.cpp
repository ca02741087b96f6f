#include "Engine/Input/Gestures.h"

#include <algorithm>
#include <cmath>

#include "Engine/Input/Input.h"
#include "Engine/Values/Math.h"

namespace Engine::Gestures {
namespace {

/// Below this spread (pixels), fingers are one point: in the last frame they give no scale, now they
/// count as this much, so the scale stays above 0.
constexpr float minimumSpread = 1e-3f;
/// Bounds one frame's wheel factor, so a flood of notches neither overflows nor reaches 0.
constexpr float maximumWheelFactor = 100;

template <class Position>
glm::vec2 average(const std::vector<Finger>& fingers, Position position) {
    if (fingers.empty()) return glm::vec2(0);
    glm::vec2 sum(0);
    for (const Finger& finger : fingers)
        sum += position(finger);
    return sum / static_cast<float>(fingers.size());
}

template <class Position>
float spread(const std::vector<Finger>& fingers, Position position) {
    const glm::vec2 centre = average(fingers, position);
    float sum = 0;
    for (const Finger& finger : fingers)
        sum += Magnitude(position(finger) - centre);
    return sum / static_cast<float>(fingers.size());
}

glm::vec2 now(const Finger& finger) {
    return finger.screenPosition;
}

glm::vec2 before(const Finger& finger) {
    return finger.LastScreenPosition();
}

}  // namespace

glm::vec2 ScreenDelta(const std::vector<Finger>& fingers) {
    return average(fingers, [](const Finger& f) { return f.screenDelta; });
}

glm::vec2 ScreenCenter(const std::vector<Finger>& fingers) {
    return average(fingers, now);
}

glm::vec2 LastScreenCenter(const std::vector<Finger>& fingers) {
    return average(fingers, before);
}

float PinchScale(const std::vector<Finger>& fingers, float wheelSensitivity) {
    float scale = 1;
    if (fingers.size() >= 2) {
        const float last = spread(fingers, before);
        if (last > minimumSpread) scale = std::max(spread(fingers, now), minimumSpread) / last;
    }
    const float notches = Input::ScrollDelta();
    if (std::isfinite(wheelSensitivity) && wheelSensitivity != 0 && notches != 0) {
        const float base = 1 + std::abs(wheelSensitivity);
        const float factor = std::pow(base, wheelSensitivity > 0 ? notches : -notches);
        scale *= Clamp(factor, 1 / maximumWheelFactor, maximumWheelFactor);
    }
    return scale;
}

}  // namespace Engine::Gestures
