/*
 * Both a pointer click and the Press operation go through Press, so one interactability check
 * guards the event.
 */
#include "Engine/UI/Button.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::_onClick).Operation("Press", &Button::Press);
}

void Button::Press() {
    if (IsInteractable()) _onClick.Invoke();
}

void Button::PointerClick(PointerEventData&) {
    Press();
}

}  // namespace Engine
