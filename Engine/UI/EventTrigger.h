/*
 * Forwards each of eight pointer callbacks to its own argument-free wired event. The events are
 * private and have no accessors, so listeners come from the fields that Describe registers. No
 * state passes between the callbacks: a drag's begin, move and end are raised just as they arrive.
 */
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

/// Turns the pointer's events on its element into wired events, for designers: a scroll view's
/// drag beginning and ending, a press held on an image.
class EventTrigger : public Component,
                     public IPointerEnter,
                     public IPointerExit,
                     public IPointerDown,
                     public IPointerUp,
                     public IPointerClick,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag {
public:
    static void Describe(Type<EventTrigger>& type);

    // The event data is dropped in all of these handlers, so wires learn that something happened
    // but not where.
    void PointerEnter(PointerEventData&) override { _onPointerEnter.Invoke(); }
    void PointerExit(PointerEventData&) override { _onPointerExit.Invoke(); }
    void PointerDown(PointerEventData&) override { _onPointerDown.Invoke(); }
    void PointerUp(PointerEventData&) override { _onPointerUp.Invoke(); }
    void PointerClick(PointerEventData&) override { _onPointerClick.Invoke(); }
    void BeginDrag(PointerEventData&) override { _onBeginDrag.Invoke(); }
    void Drag(PointerEventData&) override { _onDrag.Invoke(); }
    void EndDrag(PointerEventData&) override { _onEndDrag.Invoke(); }

private:
    // A new event needs a member here, a handler above that invokes it and a field in Describe.
    WiredEvent<> _onPointerEnter;
    WiredEvent<> _onPointerExit;
    WiredEvent<> _onPointerDown;
    WiredEvent<> _onPointerUp;
    WiredEvent<> _onPointerClick;
    WiredEvent<> _onBeginDrag;
    WiredEvent<> _onDrag;
    WiredEvent<> _onEndDrag;
};

}  // namespace Engine
