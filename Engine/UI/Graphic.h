#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Values/Color.h"

namespace Engine {

class InterfaceMesh;
class RectTransform;

/// Something an interface element draws over its rectangle: a colour, and whether the pointer can
/// hit it (`raycastTarget`). A button's tint multiplies the colour without changing it.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    /// Keeps the colour's channels.
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// What a selectable's state lays over the colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    RectTransform& GetRectTransform() const;

    /// Adds this graphic's triangles, in its rectangle's local space.
    virtual void Build(InterfaceMesh& mesh) = 0;
    /// Whether a window point that is inside the rectangle counts as a hit.
    virtual bool HitsAt(glm::vec2 /*local*/) const { return true; }
    /// What the graphic asks of a layout group or size fitter, in canvas units.
    virtual glm::vec2 PreferredSize() const { return {0, 0}; }

protected:
    Color DrawColor() const;

private:
    Color _color = Color::White;
    Color _tint = Color::White;
    bool _raycastTarget = true;
};

/// Written `Image` in data files (the picture type of the renderer has the name in code).
/// A sprite (or plain colour) over the rectangle: stretched (Simple), nine-sliced by the sprite's
/// borders (Sliced), or shown in part (Filled) by `fillAmount` from 0 to 1 along the fill method.
class UIImage : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where a fill starts: Left or Bottom for the straight ones (Right or Top reverse them), and
    /// Bottom, Right, Top or Left of the circle for the radial one.
    enum class Origin { Bottom, Right, Top, Left };
    static void Describe(Type<UIImage>& type);
    static void RegisterEnums();

    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Kind GetKind() const { return _type; }
    void SetKind(Kind kind) { _type = kind; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    Origin FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(Origin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Build(InterfaceMesh& mesh) override;
    /// The sprite's size (its borders' when sliced); nothing without a sprite.
    glm::vec2 PreferredSize() const override;

private:
    void BuildSliced(InterfaceMesh& mesh, const Rect& r, const Rect& uv, Color color);
    void BuildFilled(InterfaceMesh& mesh, const Rect& r, const Rect& uv, Color color);

    Ref<Sprite> _sprite;
    Kind _type = Kind::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    Origin _fillOrigin = Origin::Bottom;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    float _pixelsPerUnitMultiplier = 1;
};

}  // namespace Engine
