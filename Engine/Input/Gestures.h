#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Input/Finger.h"

namespace Engine {

/// What a set of fingers does in this frame; usually a FingerFilter's fingers. Screen pixels, as
/// Finger's.
namespace Gestures {

/// The average of the fingers' screen deltas; zero without fingers.
glm::vec2 ScreenDelta(const std::vector<Finger>& fingers);

/// The average of the fingers' screen positions; zero without fingers.
glm::vec2 ScreenCenter(const std::vector<Finger>& fingers);
/// The same, of where they were in the last frame.
glm::vec2 LastScreenCenter(const std::vector<Finger>& fingers);

/// How much the fingers spread since the last frame: their average distance from their centre now
/// over the same in the last frame. 1 with fewer than two fingers or when they did not spread.
///
/// The mouse wheel counts as a pinch too: each notch up multiplies the scale by
/// 1 + wheelSensitivity, each notch down divides it by that (a negative sensitivity turns the
/// wheel round). With sensitivity 0 the wheel changes nothing. The scale is always above 0.
float PinchScale(const std::vector<Finger>& fingers, float wheelSensitivity = 0);

}  // namespace Gestures
}  // namespace Engine
