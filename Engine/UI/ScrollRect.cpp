/*
 * Moves a content rectangle behind a view in answer to drags, leftover speed and normalized
 * positions set from code. The geometry rests on ContentBounds, which measures the content in the
 * view's space, and on Offset, which turns that into the correction needed to cover the view
 * again. BeginDrag records where pointer and content started, Drag places the content from those
 * two points, and LateFrame springs or glides it once the drag is over. LateFrame also measures
 * the drag's speed and raises the change event, so its steps depend on the position kept from the
 * frame before.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

/// How far a content pulled `over` past the edge of a view `size` long shows itself pulled: less and
/// less the further it goes.
float rubber(float over, float size) {
    // An empty view has no length to scale by, and dividing by it would spoil the position.
    if (size <= 0) return 0;
    // The result nears `size` without reaching it and keeps the sign of `over`. For a pull of 100
    // on a view of 200: 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is about 43.
    return (1 - 1 / (std::abs(over) * 0.55f / size + 1)) * size * (over < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring from `current` to `target` that takes about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target, temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on. Landing exactly
    // there with no speed prevents a swing past the edge.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

void ScrollRect::RegisterEnums() {
    Enums::Add<Movement>("Engine.ScrollRect.Movement", {{"Unrestricted", Movement::Unrestricted},
                                                        {"Elastic", Movement::Elastic},
                                                        {"Clamped", Movement::Clamped}});
}

void ScrollRect::Describe(Type<ScrollRect>& type) {
    type.Field("content", &ScrollRect::_content)
        .Field("viewport", &ScrollRect::_viewport)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("movementType", &ScrollRect::_movementType)
        .Field("elasticity", &ScrollRect::_elasticity)
        .Field("inertia", &ScrollRect::_inertia)
        .Field("decelerationRate", &ScrollRect::_decelerationRate)
        .Field("onValueChanged", &ScrollRect::_onValueChanged)
        .Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("velocity", &ScrollRect::Velocity, &ScrollRect::SetVelocity)
        .Property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition)
        .Operation("StopMovement", &ScrollRect::StopMovement);
}

RectTransform& ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    auto* own = GetEntity().GetComponent<RectTransform>();
    if (!own) throw std::logic_error("a scroll view without a rect transform");
    return *own;
}

// Needs `_content` to be set; the callers check it first. The result is at least as large as the
// view on both axes, which Offset and the normalized position rely on.
Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = Viewport();
    const RectTransform& content = *_content;
    // Content space to canvas space, then back into the viewport's space, so the two rectangles
    // can be compared directly.
    const glm::mat4 m = glm::inverse(view.LocalToCanvas()) * content.LocalToCanvas();
    const Rect r = content.GetRect();
    glm::vec2 lo(1e30f), hi(-1e30f);
    // All four corners are taken because a rotated content can have its extremes at any of them.
    for (glm::vec2 corner :
         {r.Min(), r.Max(), glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 p(m * glm::vec4(corner, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec2 viewSize = view.GetRect().Size();
    const glm::vec2 size = hi - lo;
    for (int i = 0; i < 2; ++i) {
        if (size[i] >= viewSize[i]) continue;
        // The pivot decides how the spare room is shared. With a view of 100 and a content of 60,
        // a pivot of 0.5 puts 20 on either side, while a pivot of 1 puts all 40 below the low
        // edge.
        lo[i] -= (viewSize[i] - size[i]) * content.Pivot()[i];
        hi[i] = lo[i] + viewSize[i];
    }
    return Rect::FromMinMax(lo, hi);
}

// Zero on an axis means no correction: the view is covered, the axis is switched off, or movement
// is unrestricted.
glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (_movementType == Movement::Unrestricted || !_content) return offset;
    const Rect bounds = ContentBounds(), view = Viewport().GetRect();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int i = 0; i < 2; ++i) {
        if (!enabled[i]) continue;
        // With a view of 0 to 100 and bounds of -50 to 150, a delta of 70 gives 20 to 220 and an
        // offset of -20; a delta of -60 gives -110 to 90 and an offset of 10. As the bounds are no
        // smaller than the view, both edges cannot show a gap at once.
        const float lo = bounds.Min()[i] + delta[i], hi = bounds.Max()[i] + delta[i];
        if (lo > view.Min()[i])
            offset[i] = view.Min()[i] - lo;
        else if (hi < view.Max()[i])
            offset[i] = view.Max()[i] - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform& content = *_content;
    glm::vec2 now = content.AnchoredPosition();
    // An axis that is switched off keeps its present coordinate, whatever the caller worked out
    // for it.
    if (_horizontal) now.x = position.x;
    if (_vertical) now.y = position.y;
    if (now != content.AnchoredPosition()) content.SetAnchoredPosition(now);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!_content) return {0, 0};
    const Rect bounds = ContentBounds(), view = Viewport().GetRect();
    glm::vec2 value(0);
    for (int i = 0; i < 2; ++i) {
        const float hidden = bounds.Size()[i] - view.Size()[i];
        // Bounds of -50 to 150 in a view of 0 to 100 hide 100 units, so the value is 50 / 100 =
        // 0.5. It is not clamped: content pulled past an edge reads below 0 or above 1.
        if (hidden > 0) value[i] = (view.Min()[i] - bounds.Min()[i]) / hidden;
    }
    return value;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedAxis(0, position.x);
    // The second call measures the bounds afresh, after the first has moved the content.
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    if (!_content || !std::isfinite(value)) return;
    const Rect bounds = ContentBounds(), view = Viewport().GetRect();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // NormalizedPosition solved for the content's low edge. With bounds of -50 to 150 and a view
    // of 0 to 100, a value of 1 asks for a low edge of -100, so delta is -50.
    const float delta = view.Min()[axis] - value * hidden - bounds.Min()[axis];
    // A difference this small counts as already there, and the velocity is left alone too.
    if (std::abs(delta) <= 0.01f) return;
    RectTransform& content = *_content;
    glm::vec2 position = content.AnchoredPosition();
    position[axis] += delta;
    content.SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

bool ScrollRect::ViewPoint(glm::vec2 screen, glm::vec2& local) const {
    return Viewport().ScreenToLocal(screen, local);
}

void ScrollRect::InitializePotentialDrag(PointerEventData&) {
    // Ends a glide before the drag begins, so its old speed is not blended into the one LateFrame
    // measures.
    _velocity = {0, 0};
}

void ScrollRect::BeginDrag(PointerEventData& event) {
    // Leaving here, or below when the point cannot be mapped, keeps `dragging` false, so Drag
    // ignores the moves that follow.
    if (!_content || !IsActiveAndEnabled()) return;
    // From the press, so the content stays under the finger however far it went before the drag began.
    if (!ViewPoint(event.pressPosition, _live.pointerStart)) return;
    _live.contentStart = _content->AnchoredPosition();
    _live.dragging = true;
}

void ScrollRect::Drag(PointerEventData& event) {
    glm::vec2 local;
    if (!_live.dragging || !_content || !ViewPoint(event.position, local)) return;
    // Worked out from the start of the drag and not from the last move, so the resistance added
    // below does not build up from event to event.
    glm::vec2 position = _live.contentStart + (local - _live.pointerStart);
    // Offset measures from where the content is now, so it is given the difference and not the
    // position itself.
    const glm::vec2 offset = Offset(position - _content->AnchoredPosition());
    // This brings the content exactly to the edge, which is the whole answer for Clamped. Elastic
    // then lets part of the pull back in: an offset of -100 in a view of 200 ends about 43 past
    // the edge.
    position += offset;
    if (_movementType == Movement::Elastic) {
        const glm::vec2 viewSize = Viewport().GetRect().Size();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= rubber(offset[i], viewSize[i]);
    }
    SetContentPosition(position);
}

void ScrollRect::EndDrag(PointerEventData&) {
    // The velocity stays as LateFrame last measured it, and the glide starts from that.
    _live.dragging = false;
}

void ScrollRect::LateFrame() {
    if (!_content) return;
    const float dt = Time::UnscaledDeltaTime();
    RectTransform& content = *_content;
    // With no time passed there is nothing to move, and the speed measured below would divide by
    // zero.
    if (dt > 0) {
        const glm::vec2 offset = Offset({0, 0});
        if (!_live.dragging && (offset != glm::vec2(0) || _velocity != glm::vec2(0))) {
            glm::vec2 position = content.AnchoredPosition();
            const bool enabled[2] = {_horizontal, _vertical};
            for (int i = 0; i < 2; ++i) {
                if (!enabled[i]) {
                    _velocity[i] = 0;
                } else if (_movementType == Movement::Elastic && offset[i] != 0) {
                    float speed = _velocity[i];
                    // The spring aims at the edge, starts with the content's present speed and
                    // works even with inertia off.
                    position[i] = smoothDamp(position[i], position[i] + offset[i], speed, _elasticity, dt);
                    _velocity[i] = std::abs(speed) < 1 ? 0 : speed;
                } else if (_inertia) {
                    // Raising the rate to dt makes the slowing independent of frame rate: at
                    // 0.135, one second leaves 13.5% of the speed and half a second about 37%.
                    _velocity[i] *= std::pow(Clamp01(_decelerationRate), dt);
                    if (std::abs(_velocity[i]) < 1) _velocity[i] = 0;
                    position[i] += _velocity[i] * dt;
                } else {
                    _velocity[i] = 0;
                }
            }
            if (_movementType == Movement::Clamped) {
                // Checks the proposed position before it is applied, so a clamped content does not
                // show past its edge for a frame; the speed on that axis ends with it.
                const glm::vec2 back = Offset(position - content.AnchoredPosition());
                position += back;
                for (int i = 0; i < 2; ++i)
                    if (back[i] != 0) _velocity[i] = 0;
            }
            SetContentPosition(position);
        }
        if (_live.dragging && _inertia && _live.hasPrevious) {
            const glm::vec2 measured = (content.AnchoredPosition() - _live.previousPosition) / dt;
            // Blending evens out jerky pointer moves. At 60 frames a second the new measurement
            // weighs about 0.17; from a dt of 0.1 up it replaces the old speed outright.
            _velocity = glm::mix(_velocity, measured, Clamp01(dt * 10));
        }
    }
    const glm::vec2 now = content.AnchoredPosition();
    if (!_live.hasPrevious || now != _live.previousPosition) {
        // The first pass just records where the content is, so appearing does not count as a
        // change. Later, a move from any source is noticed here, including one made by code.
        const bool moved = _live.hasPrevious;
        _live.previousPosition = now;
        _live.hasPrevious = true;
        // Raised after the position is stored, so a listener that moves the content is picked up
        // on the next pass and does not recurse.
        if (moved) _onValueChanged.Invoke(NormalizedPosition());
    }
}

}  // namespace Engine
