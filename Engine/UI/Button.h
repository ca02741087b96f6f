#pragma once
#include "Engine/UI/Selectable.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

/// Raises `onClick` when pressed and released on it while it can be used.
class Button : public Selectable, public IPointerClick {
public:
    static void Describe(Type<Button>& type);

    WiredEvent<>& OnClick() { return _onClick; }
    /// Raises `onClick` as a click would, when the button can be used.
    void Press();
    void PointerClick(PointerEventData& event) override;

private:
    WiredEvent<> _onClick;
};

}  // namespace Engine
