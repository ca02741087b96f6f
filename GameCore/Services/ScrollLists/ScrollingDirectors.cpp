/*
 * Sizes and places a scroll view's content along one axis and steps from each page position to the
 * next. `Init` stores the view, the template and the orderer, then limits scrolling to the
 * subclass's axis; the sizing and placing methods read those references, so it has to run first.
 * The orderer contributes only a sign, read through `direction()`, by which both subclasses
 * multiply their steps and centring offsets.
 */
#include "GameCore/Services/ScrollLists/ScrollingDirectors.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

using GameCore::Checked;

Engine::RectTransform* AScrollingDirector::ContentRect() const {
    return _scrollRect ? _scrollRect->Content() : nullptr;
}

Engine::RectTransform* AScrollingDirector::ViewportRect() const {
    return _scrollRect ? &_scrollRect->Viewport() : nullptr;
}

void AScrollingDirector::Init(Engine::ScrollRect* scrollRect, Engine::RectTransform* templateRect,
                              IScrollOrderer* orderer) {
    _scrollRect = scrollRect;
    _templateRect = templateRect;
    _orderer = orderer;
    // Comes after the assignments because `View()` reads the `_scrollRect` stored above.
    SetAxis(View());
}

Engine::ScrollRect& AScrollingDirector::View() const {
    return Checked(_scrollRect.Get());
}

Engine::RectTransform& AScrollingDirector::Content() const {
    return Checked(View().Content());
}

Engine::Vector2 AScrollingDirector::TemplateSize() const {
    return Checked(_templateRect.Get()).SizeDelta();
}

void HorizontalDirector::SetAxis(Engine::ScrollRect& view) {
    view.SetHorizontal(true);
    view.SetVertical(false);
}

// There is a gap before, between and after the pages, so `n` pages take `n + 1` gaps: 3 pages 100
// wide with a gap of 10 give 340. The height is one page's.
void HorizontalDirector::UpdateContentSizeRect(int panCount, float panOffset) {
    const Engine::Vector2 size = TemplateSize();
    const float n = static_cast<float>(panCount);
    Content().SetSizeDelta({size.x * n + (n + 1) * panOffset, size.y});
}

Engine::Vector2 HorizontalDirector::GetLocalPosition(Engine::Vector2 prevPosition, float panOffset) {
    const float d = static_cast<float>(direction());
    return {prevPosition.x + (TemplateSize().x + panOffset) * d, prevPosition.y};
}

// Half the content less half the viewport, signed by the direction: 340 in a viewport of 200 gives
// 70 or -70. It reads the current content width, so `UpdateContentSizeRect` has to come first.
void HorizontalDirector::UpdateContentAnchorPosition(int /*index*/) {
    const float d = static_cast<float>(direction());
    Engine::RectTransform& viewport = View().Viewport();
    Content().SetAnchoredPosition({Content().Width() * 0.5f * d - viewport.Width() * 0.5f * d,
                                   viewport.GetTransform().LocalPosition().y});
}

void VerticalDirector::SetAxis(Engine::ScrollRect& view) {
    view.SetHorizontal(false);
    view.SetVertical(true);
}

void VerticalDirector::UpdateContentSizeRect(int panCount, float panOffset) {
    const Engine::Vector2 size = TemplateSize();
    const float n = static_cast<float>(panCount);
    Content().SetSizeDelta({size.x, size.y * n + (n + 1) * panOffset});
}

Engine::Vector2 VerticalDirector::GetLocalPosition(Engine::Vector2 prevPosition, float panOffset) {
    const float d = static_cast<float>(direction());
    return {prevPosition.x, prevPosition.y + (TemplateSize().y + panOffset) * d};
}

void VerticalDirector::UpdateContentAnchorPosition(int index) {
    const float d = static_cast<float>(direction());
    Engine::RectTransform& viewport = View().Viewport();
    Content().SetAnchoredPosition(
        {viewport.GetTransform().LocalPosition().x, Content().Height() * 0.5f * d +
                                                        TemplateSize().y * static_cast<float>(index) -
                                                        viewport.Height() * 0.5f * d});
}
