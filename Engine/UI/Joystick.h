#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {

class RectTransform;

/// The on-screen stick. It stands where its rectangle is (its base picture is the Image on its own
/// entity, usually anchored lower left); a finger pressed on it pulls the knob (`handle`, a child
/// rectangle) up to `handleRange` times the base's radius from the centre, and the stick reads the
/// pull as Horizontal and Vertical in [-1, 1]. A pull shorter than `deadZone` (a fraction of the
/// radius) reads zero. On release the values are zero at once and the knob springs back.
class Joystick : public Component,
                 public IPointerDown,
                 public IInitializePotentialDrag,
                 public IDrag,
                 public IPointerUp {
public:
    static void Describe(Type<Joystick>& type);

    float Horizontal() const { return _live.input.x; }
    float Vertical() const { return _live.input.y; }
    glm::vec2 Direction() const { return _live.input; }
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range);
    bool IsHeld() const { return _live.held; }

    void PointerDown(PointerEventData& event) override;
    void InitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void Drag(PointerEventData& event) override;
    void PointerUp(PointerEventData& event) override;
    void EveryFrame() override;
    void Disabled() override;

private:
    void Follow(glm::vec2 screen);
    void PlaceHandle(glm::vec2 offset);

    Ref<RectTransform> _handle;
    float _deadZone = 0.1f;
    float _handleRange = 1;
    float _returnSpeed = 12;  // how fast the knob springs back, per second
    /// The finger's pull, which a copy starts without.
    struct Live {
        glm::vec2 input{0};
        glm::vec2 handleOffset{0};  // canvas units from the centre
        bool held = false;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
    };
    Live _live;
};

}  // namespace Engine
