/*
 * Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
 * Changes from code and from the pointer come together in Set, which clamps, stores, redraws and
 * then notifies. A pointer position becomes a fraction of an area in FollowPointer, and
 * SetNormalizedValue turns that fraction into a value. Pressing and tinting come from Selectable,
 * whose handlers run first.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Slider::RegisterEnums() {
    Enums::Add<Direction>("Engine.Slider.Direction", {{"LeftToRight", Direction::LeftToRight},
                                                      {"RightToLeft", Direction::RightToLeft},
                                                      {"BottomToTop", Direction::BottomToTop},
                                                      {"TopToBottom", Direction::TopToBottom}});
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect)
        .Field("direction", &Slider::_direction)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("onValueChanged", &Slider::_onValueChanged)
        .Property("value", &Slider::Value, &Slider::SetValue)
        .Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue)
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

float Slider::Clamped(float value) const {
    // The limits may be given in either order, so they are sorted before clamping.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    // NaN compares false with everything and would count as a change on each Set, so it becomes
    // the lower limit.
    if (std::isnan(value)) value = lo;
    value = Clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Clamped(value);
    if (value == _value) {
        // The value may be the same while a limit has moved: 5 in 0 to 10 fills half, but after
        // the maximum becomes 20 it fills a quarter.
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so a listener reads the new value, and one that sets the
    // same value again stops at the check above.
    _value = value;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    // Equal limits leave no range to divide by.
    if (_minValue == _maxValue) return 0;
    return InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    // With limits of 10 and 20, 0.25 gives 12.5, which whole numbers then round to 13.
    SetValue(LerpUnclamped(_minValue, _maxValue, std::isnan(value) ? 0 : Clamp01(value)));
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Fits the present value to the new limit, which can raise the event: a value of 3 becomes 5
    // when the minimum does.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::Woken() {
    Selectable::Woken();
    // Assigned directly and not through Set, so bringing a stored value into range on waking
    // raises no event.
    _value = Clamped(_value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 lo(0), hi(1);
        // Anchors are fractions of the parent. At n = 0.25 the fill covers 0 to 0.25, or 0.75 to 1
        // when reversed; the other axis stays at full extent.
        if (reverse)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 lo(0), hi(1);
        // Equal anchors on the sliding axis pin the handle to one point of its parent.
        lo[axis] = hi[axis] = reverse ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(glm::vec2 screen) {
    RectTransform* area = nullptr;
    // The handle is anchored by fractions of its parent, so measuring the pointer in that same
    // rectangle puts the handle where the pointer is.
    if (RectTransform* handle = _handleRect.Get()) area = handle->ParentRect();
    if (!area)
        if (RectTransform* fill = _fillRect.Get()) area = fill->ParentRect();
    if (!area) area = GetEntity().GetComponent<RectTransform>();
    glm::vec2 local;
    if (!area || !area->ScreenToLocal(screen, local)) return;
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    const Rect r = area->GetRect();
    const int axis = vertical ? 1 : 0;
    if (r.Size()[axis] <= 0) return;
    // In an area from -50 to 50, a local 25 gives 0.75, or 0.25 when reversed. A pointer beyond
    // the ends is clamped by SetNormalizedValue.
    const float t = InverseLerp(r.Min()[axis], r.Max()[axis], local[axis]);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::PointerDown(PointerEventData& event) {
    Selectable::PointerDown(event);
    // Asked again because the base handler returns nothing to say whether it accepted the press.
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::Drag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

}  // namespace Engine
