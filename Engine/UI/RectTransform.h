#pragma once
#include <array>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Render/Ray.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Rect.h"

namespace Engine {

class Canvas;

/// The place and size of an interface element within its parent's rectangle, in canvas units
/// (y up). The anchors are fractions of the parent's rectangle; each edge of this rectangle sits at
/// its anchor plus `sizeDelta`'s share; `anchoredPosition` is the pivot's offset from the point the
/// anchors give.
///
/// It lives beside the entity's Transform: the Transform's local x and y are where this rectangle's
/// pivot sits in its parent's local space, and this component writes them whenever its anchors, its
/// size or its parent's size change. Moving the Transform directly (a tween, a copy placed by code)
/// is taken as moving the anchored position by as much, so both ways of placing an element agree.
/// Rotation, scale and z stay the Transform's. The top rectangle of a canvas (no parent rectangle) is
/// never moved: its Transform places the canvas, and its Canvas sets its size.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    static void Describe(Type<RectTransform>& type);
    static void RegisterEnums();

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// The anchored position with the Transform's local z.
    glm::vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 position);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size);

    /// This rectangle in its own local space: the pivot is at (0, 0).
    Rect GetRect() const;
    glm::vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Makes the rectangle this wide or high while keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetWidth(float width) { SetSizeWithCurrentAnchors(Axis::Horizontal, width); }
    void SetHeight(float height) { SetSizeWithCurrentAnchors(Axis::Vertical, height); }
    /// Stretches over the parent's whole rectangle, pivot at the given offset.
    void SetFullSizeOfParent(glm::vec2 anchoredPosition);
    void SetFullSizeOfParent() { SetFullSizeOfParent({0, 0}); }

    RectTransform* ParentRect() const;
    /// The canvas at the top of this element's tree, or null when it is in none.
    Canvas* RootCanvas() const;
    /// From this rectangle's local space to the root canvas's (canvas units, the canvas's pivot at 0).
    glm::mat4 LocalToCanvas() const;
    /// From local space to window pixels (y up from the bottom) for a screen canvas.
    glm::mat4 LocalToScreen() const;
    /// The corners in window pixels: lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    /// Where the pivot is in window pixels, and moving it there (a marker that follows something
    /// seen by a camera); the anchored position follows.
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 screen);
    /// The bounding rectangle of the corners in window pixels.
    Rect ScreenRect() const;
    /// The bounding rectangle of the corners in the root canvas's units (its pivot at 0).
    Rect CanvasRect() const;
    /// The window point in this rectangle's local space; false when the rectangle is turned edge-on.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
        return ScreenToLocal(LocalToScreen(), screen, local);
    }
    /// The same through a local-to-screen matrix already at hand.
    static bool ScreenToLocal(const glm::mat4& toScreen, glm::vec2 screen, glm::vec2& local);
    /// A Transform's own place, turn and scale as a matrix.
    static glm::mat4 LocalMatrix(const Transform& transform);
    bool ContainsScreenPoint(glm::vec2 screen) const;
    /// Where a world ray meets this rectangle's plane, in local space, and how far along; false when
    /// it runs along the plane or meets it behind its start.
    bool RayToLocal(const Ray& ray, glm::vec2& local, float& distance) const;
    /// The world point of this rectangle's centre, and its corners in world space.
    std::array<glm::vec3, 4> WorldCorners() const;

    /// Writes the Transform's local x and y from the anchored position (and its children's, when
    /// asked); the layout phase calls it for every element.
    void Place(bool children = false);

    void Woken() override { Place(); }

private:
    /// The point in the parent's local space that the anchors and pivot give.
    glm::vec2 AnchorReference() const;
    /// Takes in a move of the Transform made by someone else.
    void Adopt() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100};
    mutable glm::vec2 _anchoredPosition{0};
    mutable glm::vec2 _placed{0};  // the local x and y last written
    mutable bool _isPlaced = false;
};

}  // namespace Engine
