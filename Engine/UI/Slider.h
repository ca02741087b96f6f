#pragma once
#include "Engine/UI/Selectable.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class RectTransform;

/// A value between `minValue` and `maxValue` (whole numbers only, when asked), shown by a fill
/// rectangle that stretches from the start to the value and a handle that sits at it. A press or
/// a drag sets the value from where the pointer is along the handle's area (the handle's parent, else
/// the fill's parent, else the slider itself).
class Slider : public Selectable, public IInitializePotentialDrag, public IDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    static void Describe(Type<Slider>& type);
    static void RegisterEnums();

    float Value() const { return _value; }
    /// Clamped and, for whole numbers, rounded; raises `onValueChanged` when it changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    WiredEvent<float>& OnValueChanged() { return _onValueChanged; }

    void PointerDown(PointerEventData& event) override;
    void InitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void Drag(PointerEventData& event) override;
    void Woken() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screen);

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    WiredEvent<float> _onValueChanged;
};

}  // namespace Engine
