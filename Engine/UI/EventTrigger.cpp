/*
 * Exposes the eight pointer events to data files, each as a field named after the handler that
 * raises it; no properties or operations are offered.
 */
#include "Engine/UI/EventTrigger.h"

namespace Engine {

void EventTrigger::Describe(Type<EventTrigger>& type) {
    type.Field("onPointerEnter", &EventTrigger::_onPointerEnter)
        .Field("onPointerExit", &EventTrigger::_onPointerExit)
        .Field("onPointerDown", &EventTrigger::_onPointerDown)
        .Field("onPointerUp", &EventTrigger::_onPointerUp)
        .Field("onPointerClick", &EventTrigger::_onPointerClick)
        .Field("onBeginDrag", &EventTrigger::_onBeginDrag)
        .Field("onDrag", &EventTrigger::_onDrag)
        .Field("onEndDrag", &EventTrigger::_onEndDrag);
}

}  // namespace Engine
