/*
 * Scrolls a view so that the centre of a given item meets the centre of the visible area. `Woken`
 * gathers the view, its own rectangle, its content and the mask, all of which `CenterOnItem`
 * needs. The two centres go through world space into the view's local space, where their
 * difference can be compared with the lengths of content and view. That difference becomes a shift
 * of the normalized scroll position.
 */
#include "GameCore/Services/Scrolling/ScrollRectEnsureVisible.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/Mask.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {
namespace {

/// How far a move of `distance` goes in normalized units along an axis whose content is `scrollable`
/// longer than the view; nothing when the content is no longer than the view, which cannot scroll.
float Normalized(float distance, float scrollable) {
    // A move of 50 with 200 to scroll is 0.25. The test also keeps equal lengths from dividing by
    // 0.
    return scrollable > 0 ? distance / scrollable : 0.0f;
}

}  // namespace

void ScrollRectEnsureVisible::Describe(Engine::Type<ScrollRectEnsureVisible>& type) {
    using Self = ScrollRectEnsureVisible;
    type.Field("maskTransform", &Self::maskTransform)
        .Field("mScrollRect", &Self::mScrollRect)
        .Field("mScrollTransform", &Self::mScrollTransform)
        .Field("mContent", &Self::mContent)
        .Operation("CenterOnItem", &Self::CenterOnItem)
        .Operation("GetWidgetWorldPoint", &Self::GetWidgetWorldPoint)
        .Operation("GetWorldPointInWidget", &Self::GetWorldPointInWidget)
        .Operation("Reset", &Self::Reset);
}

void ScrollRectEnsureVisible::Woken() {
    mScrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
    mScrollTransform = GetEntity().GetComponent<Engine::RectTransform>();
    // The content is taken from the view once, here, so the view has to be found first.
    mContent = mScrollRect ? mScrollRect->Content() : nullptr;
    Reset();
}

// A mask that is already set is kept. Otherwise a `Mask` is preferred and a `RectMask` is tried
// only when that gave no rectangle; with neither, `maskTransform` stays empty.
void ScrollRectEnsureVisible::Reset() {
    if (maskTransform) return;
    if (auto* mask = GetEntity().GetComponentInChildren<Engine::Mask>(true))
        maskTransform = mask->GetEntity().GetComponent<Engine::RectTransform>();
    if (maskTransform) return;
    if (auto* clip = GetEntity().GetComponentInChildren<Engine::RectMask>(true))
        maskTransform = clip->GetEntity().GetComponent<Engine::RectTransform>();
}

Engine::Vector3 ScrollRectEnsureVisible::GetWidgetWorldPoint(Engine::RectTransform* target) {
    Engine::RectTransform& rect = Checked(target);
    const Engine::Vector2 pivot = rect.Pivot(), size = rect.Size();
    // The local position is that of the pivot, so the way from pivot to centre is added: a pivot x
    // of 0 and a width of 100 add 50, a pivot of 0.5 adds nothing. The sum is in the parent's
    // space, hence the parent's transform below; without a parent it is already a world point.
    const Engine::Vector3 local = rect.GetTransform().LocalPosition() +
                                  Engine::Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
    Engine::Transform* parent = rect.GetTransform().Parent();
    return parent ? parent->TransformPoint(local) : local;
}

Engine::Vector3 ScrollRectEnsureVisible::GetWorldPointInWidget(Engine::RectTransform* target,
                                                               Engine::Vector3 worldPoint) {
    return Checked(target).GetTransform().InverseTransformPoint(worldPoint);
}

void ScrollRectEnsureVisible::CenterOnItem(Engine::RectTransform* target) {
    Engine::ScrollRect& view = Checked(mScrollRect.Get());
    Engine::RectTransform& frame = Checked(mScrollTransform.Get());
    Engine::RectTransform& content = Checked(mContent.Get());
    const Engine::Vector3 item = GetWorldPointInWidget(&frame, GetWidgetWorldPoint(target));
    const Engine::Vector3 middle = GetWorldPointInWidget(&frame, GetWidgetWorldPoint(maskTransform.Get()));
    // The way the content has to move. An item 50 to the right of the middle gives -50.
    Engine::Vector3 d = middle - item;
    // An axis that the view does not scroll gets no shift.
    if (!view.Horizontal()) d.x = 0;
    if (!view.Vertical()) d.y = 0;
    const Engine::Vector2 n{Normalized(d.x, content.Width() - frame.Width()),
                            Normalized(d.y, content.Height() - frame.Height())};
    // Subtracted because the normalized position rises as the content moves left or down. With a
    // content of 500 in a view of 300, a move of -50 is -0.25, so 0.5 becomes 0.75.
    Engine::Vector2 position = view.NormalizedPosition() - n;
    // Unless movement is unrestricted, the view stops at its ends, so an item close to an end
    // comes only as near to the middle as the content allows: 0.9 + 0.25 ends at 1.
    if (view.MovementType() != Engine::ScrollRect::Movement::Unrestricted)
        position = {Engine::Clamp01(position.x), Engine::Clamp01(position.y)};
    view.SetNormalizedPosition(position);
}

}  // namespace GameCore
