#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// The base of the widgets a player presses: it tints its target graphic by its state (normal,
/// highlighted under the pointer, pressed, disabled) over `fadeDuration` seconds of real time. It
/// can be used only while `interactable` and every canvas group above it allow it.
class Selectable : public Component,
                   public IPointerEnter,
                   public IPointerExit,
                   public IPointerDown,
                   public IPointerUp {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable here and in the groups above, and live.
    bool IsInteractable() const;
    State CurrentState() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    bool IsPressed() const { return _live.pressed; }

    void PointerEnter(PointerEventData& event) override;
    void PointerExit(PointerEventData& event) override;
    void PointerDown(PointerEventData& event) override;
    void PointerUp(PointerEventData& event) override;
    void Woken() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;

protected:
    /// Sets the tint at once, for a state that must show in the frame it begins.
    void ShowState();

private:
    Color TargetTint() const;

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White;
    Color _highlightedColor{0.95f, 0.95f, 0.95f, 1};
    Color _pressedColor{0.72f, 0.72f, 0.72f, 1};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float _colorMultiplier = 1;
    float _fadeDuration = 0.1f;
    /// Pointer state, which a copy starts without.
    struct Live {
        bool hovered = false;
        bool pressed = false;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
    };
    Live _live;
};

}  // namespace Engine
