#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Types/Type.h"

namespace Engine {

class RectTransform;

/// The top of an interface tree. A screen canvas covers the window and is drawn over the 3D
/// cameras, in increasing sort order; it scales with the window so that a layout made for the
/// reference resolution fits any window, blending between matching the width (0) and the height (1).
/// A world canvas is drawn in the 3D scene where its Transform puts it, facing the way it is turned,
/// one canvas unit being one metre before the Transform's scale (so a scale of 0.01 makes 100 units
/// a metre).
///
/// Pointers reach a world canvas through its `worldCamera`: the point on the window becomes a ray
/// from that camera, and the canvas's elements are hit where the ray meets them, nearer canvases
/// first; without a camera a world canvas takes no hits. Screen canvases are hit before any world one.
///
/// The canvas's entity needs a RectTransform; one is added when it is missing. A screen canvas sets
/// that rectangle's size to the window's in canvas units.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };
    static void Describe(Type<Canvas>& type);
    static void RegisterEnums();

    Mode RenderMode() const { return _renderMode; }
    void SetRenderMode(Mode mode) { _renderMode = mode; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    /// The camera a world canvas is hit through.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    /// Window pixels per canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// From canvas units (the canvas rectangle's pivot at 0) to window pixels, y up.
    glm::mat4 CanvasToScreen() const;
    RectTransform& GetRectTransform() const;

    /// In no other canvas. A canvas inside another counts as one of its elements.
    bool IsRoot() const;
    /// Sizes a top screen canvas's rectangle to the window.
    void FitScreen();

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

private:
    Mode _renderMode = Mode::Screen;
    int _sortOrder = 0;
    bool _scaleWithScreenSize = true;
    glm::vec2 _referenceResolution{1920, 1080};
    float _matchWidthOrHeight = 0.5f;
    float _scaleFactor = 1;  // used when not scaling with the screen
    Ref<Camera> _worldCamera;
};

/// Fades, and stops or lets through the pointer for, its whole subtree. Nested groups multiply their
/// alpha and both must allow interaction and hits, unless a group ignores its parents.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
