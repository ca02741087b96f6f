/*
 * Turns pointer events and permission to be used into a state, and the state into a tint on a
 * graphic. The pointer handlers set two flags, CurrentState ranks them, and TargetTint picks the
 * colour. LateFrame then fades the graphic towards that colour, while ShowState jumps there at
 * once. The state is worked out anew when asked for, so a change in a canvas group above shows
 * without any notification.
 */
#include "Engine/UI/Selectable.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InterfaceWalk.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("targetGraphic", &Selectable::_targetGraphic)
        .Field("normalColor", &Selectable::_normalColor)
        .Field("highlightedColor", &Selectable::_highlightedColor)
        .Field("pressedColor", &Selectable::_pressedColor)
        .Field("disabledColor", &Selectable::_disabledColor)
        .Field("colorMultiplier", &Selectable::_colorMultiplier)
        .Field("fadeDuration", &Selectable::_fadeDuration)
        .Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && GroupStateOf(GetEntity()).interactable;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides hovering. PointerExit
    // leaves `pressed` alone, so a held widget still looks pressed after the pointer slides off.
    if (!IsInteractable()) return State::Disabled;
    if (_live.pressed) return State::Pressed;
    if (_live.hovered) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TargetTint() const {
    Color c = _normalColor;
    switch (CurrentState()) {
        case State::Normal:
            break;
        case State::Highlighted:
            c = _highlightedColor;
            break;
        case State::Pressed:
            c = _pressedColor;
            break;
        case State::Disabled:
            c = _disabledColor;
            break;
    }
    const float m = _colorMultiplier;
    // The multiplier also scales alpha: with 2, the default disabled alpha of 0.5 becomes 1.
    return {Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)};
}

void Selectable::PointerEnter(PointerEventData&) {
    _live.hovered = true;
}

void Selectable::PointerExit(PointerEventData&) {
    _live.hovered = false;
}

void Selectable::PointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _live.pressed = true;
    ShowState();
}

void Selectable::PointerUp(PointerEventData&) {
    // Not conditional on IsInteractable, so a widget disabled during a press still lets go of it.
    _live.pressed = false;
}

void Selectable::Woken() {
    if (!_targetGraphic) _targetGraphic = GetEntity().GetComponent<Graphic>();
}

void Selectable::Enabled() {
    ShowState();
}

void Selectable::Disabled() {
    // Dropped here so that a later Enabled does not show a press or hover from before.
    _live.pressed = _live.hovered = false;
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(Color::White);
}

void Selectable::ShowState() {
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTint(TargetTint());
}

void Selectable::LateFrame() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    const Color target = TargetTint(), now = graphic->Tint();
    if (now == target) return;
    // The step is per channel. With a fade of 0.1 s and a frame of 0.02 s it is 0.2, so going from
    // 1 to 0.72 passes 0.8 and lands on the second frame. Without a fade, a step of 1 spans the
    // whole 0 to 1 range.
    const float step = _fadeDuration > 0 ? Time::UnscaledDeltaTime() / _fadeDuration : 1;
    auto toward = [step](float from, float to) {
        return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
    };
    graphic->SetTint(
        {toward(now.r, target.r), toward(now.g, target.g), toward(now.b, target.b), toward(now.a, target.a)});
}

}  // namespace Engine
