/*
 * Turns pointer events into a stick reading and a knob position. Press and drag go through Follow,
 * which sets both; release clears the reading and leaves the knob for EveryFrame to ease back,
 * while disabling resets both at once.
 */
#include "Engine/UI/Joystick.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("handle", &Joystick::_handle)
        .Field("deadZone", &Joystick::_deadZone)
        .Field("handleRange", &Joystick::_handleRange)
        .Field("returnSpeed", &Joystick::_returnSpeed)
        .Property("horizontal", &Joystick::Horizontal)
        .Property("vertical", &Joystick::Vertical)
        .Property("deadZone", &Joystick::DeadZone, &Joystick::SetDeadZone)
        .Property("handleRange", &Joystick::HandleRange, &Joystick::SetHandleRange);
}

void Joystick::SetDeadZone(float deadZone) {
    // A NaN would make the comparison in Follow false for every pull, leaving the stick at zero.
    _deadZone = std::isnan(deadZone) ? 0 : Clamp01(deadZone);
}

void Joystick::SetHandleRange(float range) {
    _handleRange = std::isnan(range) ? 0 : std::max(range, 0.0f);
}

void Joystick::PointerDown(PointerEventData& event) {
    _live.held = true;
    Follow(event.position);
}

void Joystick::Drag(PointerEventData& event) {
    if (_live.held) Follow(event.position);
}

void Joystick::PointerUp(PointerEventData&) {
    _live.held = false;
    _live.input = {0, 0};
}

void Joystick::Disabled() {
    _live.held = false;
    _live.input = {0, 0};
    PlaceHandle({0, 0});
}

void Joystick::Follow(glm::vec2 screen) {
    const RectTransform* base = GetEntity().GetComponent<RectTransform>();
    glm::vec2 local;
    if (!base || !base->ScreenToLocal(screen, local)) return;
    const Rect r = base->GetRect();
    // Half the size per axis, so a wide base is an ellipse; the floor avoids dividing by zero on
    // an empty rectangle.
    const glm::vec2 radius = glm::max(r.Size() * 0.5f, glm::vec2(1e-3f));
    glm::vec2 pull = (local - r.Center()) / radius;
    const float length = Magnitude(pull);
    if (!std::isfinite(length)) return;
    if (length > 1) pull /= length;
    // On a base 200 wide, a finger 150 right of centre pulls 1.5, cut to 1. At 5 it pulls 0.05,
    // which reads zero under a dead zone of 0.1, yet the knob still moves.
    _live.input = length > _deadZone ? pull : glm::vec2(0);
    PlaceHandle(pull * radius * _handleRange);
}

void Joystick::PlaceHandle(glm::vec2 offset) {
    _live.handleOffset = offset;
    if (RectTransform* handle = _handle.Get()) handle->SetAnchoredPosition(offset);
}

void Joystick::EveryFrame() {
    if (_live.held || _live.handleOffset == glm::vec2(0)) return;
    // Exponential decay does not depend on the frame rate: at speed 12, about 37% of the offset is
    // left after 1/12 second.
    const float keep = std::exp(-_returnSpeed * Time::UnscaledDeltaTime());
    const glm::vec2 next = _live.handleOffset * keep;
    // Decay alone would not reach the centre, so the last half unit is snapped and the early
    // return above takes over.
    PlaceHandle(Magnitude(next) < 0.5f ? glm::vec2(0) : next);
}

}  // namespace Engine
