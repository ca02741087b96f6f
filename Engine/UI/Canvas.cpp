/*
 * Works out how canvas units map to window pixels and keeps a top screen canvas's rectangle as
 * large as the window. ScaleFactor feeds both FitScreen, which divides the window size by it, and
 * CanvasToScreen, which multiplies by it, so the two must agree. Woken supplies the rectangle that
 * Enabled then needs for fitting, while Enabled and Disabled pair the canvas's entry in the render
 * list. CanvasGroup's description and alpha clamp are here too.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Render/RenderList.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Canvas::RegisterEnums() {
    Enums::Add<Mode>("Engine.Canvas.Mode", {{"Screen", Mode::Screen}, {"World", Mode::World}});
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("renderMode", &Canvas::_renderMode)
        .Field("sortOrder", &Canvas::_sortOrder)
        .Field("scaleWithScreenSize", &Canvas::_scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::_referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
        .Field("scaleFactor", &Canvas::_scaleFactor)
        .Field("worldCamera", &Canvas::_worldCamera)
        .Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
        .Property("sortOrder", &Canvas::SortOrder, &Canvas::SetSortOrder);
}

float Canvas::ScaleFactor() const {
    if (_renderMode == Mode::World) return 1;
    // A reference side of zero or less cannot be divided by, so it falls back to the fixed factor,
    // and to 1 if that is not positive.
    if (!_scaleWithScreenSize || _referenceResolution.x <= 0 || _referenceResolution.y <= 0)
        return _scaleFactor > 0 ? _scaleFactor : 1;
    const glm::vec2 screen(Interface::ScreenSize());
    // Blending the logarithms keeps a window twice as wide and half as high at the reference scale.
    const float wide = std::log2(std::max(screen.x, 1.0f) / _referenceResolution.x);
    // The floor of one pixel keeps log2 finite for a window of no size. With a 1920x1080
    // reference, a 3840x1080 window gives wide 1 and high 0; a match of 0.5 blends them to 0.5, a
    // scale of about 1.41.
    const float high = std::log2(std::max(screen.y, 1.0f) / _referenceResolution.y);
    return std::exp2(Lerp(wide, high, Clamp01(_matchWidthOrHeight)));
}

glm::mat4 Canvas::CanvasToScreen() const {
    if (_renderMode == Mode::World) return glm::mat4(1);
    const float s = ScaleFactor();
    // The right-hand matrix applies first: the rectangle's lower corner moves to 0, then units
    // become pixels. With a minimum of (-960, -540) and scale 2, the pivot lands on pixel (1920,
    // 1080).
    return glm::scale(glm::mat4(1), {s, s, s}) *
           glm::translate(glm::mat4(1), {-GetRectTransform().GetRect().Min(), 0});
}

RectTransform& Canvas::GetRectTransform() const {
    auto* rect = GetEntity().GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("a canvas without a rect transform");
    return *rect;
}

bool Canvas::IsRoot() const {
    for (const Entity* e = GetEntity().Parent(); e; e = e->Parent())
        if (e->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::FitScreen() {
    if (_renderMode != Mode::Screen || !IsRoot()) return;
    RectTransform& rect = GetRectTransform();
    const glm::vec2 size = glm::vec2(Interface::ScreenSize()) / ScaleFactor();
    // Writes only on a real change, so repeated calls at one window size leave the rectangle
    // alone.
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
}

void Canvas::Woken() {
    if (!GetEntity().GetComponent<RectTransform>()) GetEntity().AddComponent<RectTransform>();
}

void Canvas::Enabled() {
    RenderList<Canvas>::Add(this);
    Interface::Start();
    FitScreen();
}

void Canvas::Disabled() {
    RenderList<Canvas>::Remove(this);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

}  // namespace Engine
