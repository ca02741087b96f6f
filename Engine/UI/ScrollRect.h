#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/Rect.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class RectTransform;

/// A view onto a larger `content` rectangle that a drag moves, seen through `viewport` (its own
/// rectangle when unset), usually masked. Past the content's edges it gives way and springs back
/// (Elastic), stops (Clamped) or goes on (Unrestricted); let go, it glides on with `inertia`, slowing
/// by `decelerationRate` each second. Positions are in the viewport's canvas units.
///
/// The normalized position is 0 at the left or bottom end and 1 at the right or top end; a content
/// no larger than its view reads 0 and cannot move.
class ScrollRect : public Component,
                   public IInitializePotentialDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    static void Describe(Type<ScrollRect>& type);
    static void RegisterEnums();

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    /// The viewport, or this view's own rectangle.
    RectTransform& Viewport() const;
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    Movement MovementType() const { return _movementType; }
    void SetMovementType(Movement movement) { _movementType = movement; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    /// Canvas units a second.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _live.dragging; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    WiredEvent<glm::vec2>& OnValueChanged() { return _onValueChanged; }

    void InitializePotentialDrag(PointerEventData& event) override;
    void BeginDrag(PointerEventData& event) override;
    void Drag(PointerEventData& event) override;
    void EndDrag(PointerEventData& event) override;
    void LateFrame() override;

private:
    /// The content's rectangle in the viewport's local space, grown to the view where it is smaller
    /// (about its pivot, as it would sit).
    Rect ContentBounds() const;
    /// How far the content must move, after moving by `delta`, to be back within the view.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetNormalizedAxis(int axis, float value);
    bool ViewPoint(glm::vec2 screen, glm::vec2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    Movement _movementType = Movement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    WiredEvent<glm::vec2> _onValueChanged;

    glm::vec2 _velocity{0};
    /// The drag under way, which a copy starts without.
    struct Live {
        bool dragging = false;
        glm::vec2 pointerStart{0};
        glm::vec2 contentStart{0};
        glm::vec2 previousPosition{0};
        bool hasPrevious = false;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
    };
    Live _live;
};

}  // namespace Engine
