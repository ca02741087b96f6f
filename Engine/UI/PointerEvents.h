#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

class Entity;

/// What a finger or the mouse does in one report to the interface.
enum class PointerPhase {
    Began,     // went down
    Moved,     // moved while down
    Ended,     // came up
    Canceled,  // taken away without a release (the window lost it): no click
    Hovered,   // moved while up (a mouse); only enters and exits follow
};

/// One pointer as the interface's handlers see it. Points are window pixels, y up from the bottom.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};  // since the last report of this pointer
    glm::vec2 pressPosition{0};
    Ref<Entity> pressed;  // the entity that took the press
    Ref<Entity> dragged;  // the entity that takes the drag
    Ref<Entity> hovered;  // the topmost element under the pointer
    bool dragging = false;
    /// A potential-drag handler may clear it, so the drag starts with the first move.
    bool useDragThreshold = true;
};

// A component gets a pointer event when it implements the interface and its entity, or one of that
// entity's children, is the topmost hit element.
class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void PointerEnter(PointerEventData& event) = 0;
};
class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void PointerExit(PointerEventData& event) = 0;
};
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void PointerDown(PointerEventData& event) = 0;
};
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void PointerUp(PointerEventData& event) = 0;
};
/// Down and up on the same element, with no drag by another element in between.
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void PointerClick(PointerEventData& event) = 0;
};
/// Told at the press, before any drag, when this element would take the drag.
class IInitializePotentialDrag {
public:
    virtual ~IInitializePotentialDrag() = default;
    virtual void InitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void BeginDrag(PointerEventData& event) = 0;
};
class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void Drag(PointerEventData& event) = 0;
};
class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void EndDrag(PointerEventData& event) = 0;
};

}  // namespace Engine
