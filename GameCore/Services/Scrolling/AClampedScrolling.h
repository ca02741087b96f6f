/*
 * Computes the content size, the content's start position and the position of each item in a
 * clamped list. `Initialize` drives it: it sizes the content, places it, then takes the instances
 * one by one and places each from the one before. The order matters, because the start positions
 * are worked out from the content's rectangle after it has been resized. The horizontal and
 * vertical subclasses supply only the arithmetic of their axis, while a concrete list supplies the
 * item count and the instances.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// How a clamped list lays its items out along its axis.
class IClampedScrolling {
public:
    virtual ~IClampedScrolling() = default;
    virtual Engine::Vector2 GetNextPosition(Engine::Vector2 prevPosition, Engine::Vector2 sizeItem,
                                            float offset) = 0;
    virtual Engine::Vector2 GetSizeContent(int count, float offset, Engine::Vector2 size) = 0;
    virtual Engine::Vector2 GetStartContentPosition(Engine::Rect viewportRect,
                                                    Engine::Vector2 contentSize) = 0;
    virtual Engine::Vector2 StartPos() = 0;
};

/// A list of item instances, which a concrete list supplies, laid out in its scroll view's content
/// with `panOffset` between them and, with `considerBounds`, before the first and after the last.
/// The item size is `TemplateRect`'s.
template <class TDataItem>
class AClampedScrolling : public Engine::Component, public IClampedScrolling {
public:
    static void Describe(Engine::Type<AClampedScrolling>& type) {
        using Self = AClampedScrolling;
        type.Field("panOffset", &Self::panOffset)
            .Field("considerBounds", &Self::considerBounds)
            .Field("TemplateRect", &Self::TemplateRect)
            .Field("_scrollRect", &Self::_scrollRect)
            .Field("instPans", &Self::instPans)
            .Property("scrollRect", &Self::scrollRect)
            .Property("contentRect", &Self::contentRect)
            .Property("viewportRect", &Self::viewportRect)
            .Operation("Initialize", &Self::Initialize);
    }

    // A view that is already set is kept; otherwise the one on this entity is looked up on first
    // use and remembered. `contentRect` and `viewportRect` both go through here, so no separate
    // set-up call is needed.
    Engine::ScrollRect* scrollRect() {
        if (!_scrollRect) _scrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
        return _scrollRect.Get();
    }
    Engine::RectTransform* contentRect() { return Checked(scrollRect()).Content(); }
    Engine::RectTransform* viewportRect() { return &Checked(scrollRect()).Viewport(); }
    const std::vector<Engine::Ref<Engine::RectTransform>>& Items() const { return instPans; }

    // Read once for the content size and again on every pass of the loop in `Initialize`, so it
    // has to stay the same throughout; otherwise the content would be sized for a different number
    // of items than are placed.
    virtual int panCount() = 0;
    // Called with 0 up to `panCount() - 1` in rising order, once per index in a run of
    // `Initialize`. The result is used as a reference straight away, so an instance has to exist
    // for every index.
    virtual Engine::RectTransform* GetTemplateInstance(int i) = 0;

    /// Lays the list out; a second call appends the instances again.
    void Initialize() {
        const Engine::Vector2 size = Checked(TemplateRect.Get()).GetRect().Size();
        Engine::RectTransform& content = Checked(contentRect());
        // Sizing comes before placing: the next statement passes the resized rectangle on, and
        // `StartPos` measures from its edge.
        content.SetSizeDelta(GetSizeContent(panCount(), panOffset, size));
        content.SetAnchoredPosition(
            GetStartContentPosition(viewportRect()->GetRect(), content.GetRect().Size()));
        for (int i = 0; i < panCount(); ++i) {
            Engine::RectTransform& item = Checked(GetTemplateInstance(i));
            if (i == 0) {
                item.SetAnchoredPosition(StartPos());
            } else {
                // `instPans.back()` is item `i - 1` here, since each pass appends its item only at
                // the end. This also holds on a repeated call, where item 0 is appended before
                // item 1 looks back.
                const Engine::Vector2 next =
                    GetNextPosition(Checked(instPans.back().Get()).AnchoredPosition(), size, panOffset);
                item.GetTransform().SetLocalPosition({next.x, next.y, 0});
            }
            instPans.emplace_back(&item);
        }
    }

protected:
    /// The gaps along the axis for `count` items; an empty list without bounds has none, not -1.
    float Gaps(int count) const {
        // With bounds, 3 items have 4 gaps; without, 2. An empty list with bounds still counts one
        // gap.
        return static_cast<float>(std::max(considerBounds ? count + 1 : count - 1, 0));
    }
    // The gap before the first item. It has to follow `considerBounds` just as `Gaps` does, or the
    // items would no longer fill the computed content size.
    float EdgeGap() const { return considerBounds ? panOffset : 0.0f; }
    Engine::Vector2 ItemSize() { return Checked(TemplateRect.Get()).GetRect().Size(); }

    float panOffset = 0;
    bool considerBounds = true;
    Engine::Ref<Engine::RectTransform> TemplateRect;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    std::vector<Engine::Ref<Engine::RectTransform>> instPans;
};

/// Items from left to right, the content starting at its left end.
template <class TDataItem>
class HorizontalClampedScrolling : public AClampedScrolling<TDataItem> {
public:
    static void Describe(Engine::Type<HorizontalClampedScrolling>& type) {
        // The `template` keyword is required because the type of `type` depends on `TDataItem`.
        // For the same reason the inherited helpers below are reached through `this->`.
        type.template Base<AClampedScrolling<TDataItem>>();
    }
    // 3 items 100 wide with an offset of 10 give 4 * 10 + 300 = 340 with bounds and 320 without.
    Engine::Vector2 GetSizeContent(int count, float offset, Engine::Vector2 size) override {
        return {this->Gaps(count) * offset + static_cast<float>(count) * size.x, size.y};
    }
    Engine::Vector2 GetStartContentPosition(Engine::Rect viewport, Engine::Vector2 contentSize) override {
        return {(viewport.width + contentSize.x) * 0.5f, 0};
    }
    // The centre of the first item, measured from the content's left edge. A content 340 wide with
    // a centred pivot has its left edge at -170; half an item of 100 and an edge gap of 10 give
    // -110.
    Engine::Vector2 StartPos() override {
        Engine::RectTransform& content = Checked(this->contentRect());
        return {content.GetRect().x + this->ItemSize().x * 0.5f + this->EdgeGap(),
                content.AnchoredPosition().y};
    }
    // Steps from centre to centre, which works because all items share one size: -110 leads to 0
    // and then 110.
    Engine::Vector2 GetNextPosition(Engine::Vector2 previous, Engine::Vector2 size, float offset) override {
        return {previous.x + size.x + offset, previous.y};
    }
};

/// Items from top to bottom, the content starting at its top end.
template <class TDataItem>
class VerticalClampedScrolling : public AClampedScrolling<TDataItem> {
public:
    static void Describe(Engine::Type<VerticalClampedScrolling>& type) {
        type.template Base<AClampedScrolling<TDataItem>>();
    }
    Engine::Vector2 GetSizeContent(int count, float offset, Engine::Vector2 size) override {
        return {size.x, this->Gaps(count) * offset + static_cast<float>(count) * size.y};
    }
    // With centred anchors and pivot this brings the two top edges together: a viewport of 200 and
    // a content of 340 give -70, and -70 + 170 is the viewport's top at 100.
    Engine::Vector2 GetStartContentPosition(Engine::Rect viewport, Engine::Vector2 contentSize) override {
        return {0, (viewport.height - contentSize.y) * 0.5f};
    }
    // The top edge is `rect.y + rect.height`, as y grows upwards. For a content 340 high with a
    // centred pivot, 170 - 50 - 10 puts the first centre at 110.
    Engine::Vector2 StartPos() override {
        Engine::RectTransform& content = Checked(this->contentRect());
        const Engine::Rect rect = content.GetRect();
        return {content.AnchoredPosition().x,
                rect.y + rect.height - this->ItemSize().y * 0.5f - this->EdgeGap()};
    }
    // Subtracts where the horizontal list adds, since later items lie lower: 110 leads to 0 and
    // then -110.
    Engine::Vector2 GetNextPosition(Engine::Vector2 previous, Engine::Vector2 size, float offset) override {
        return {previous.x, previous.y - size.y - offset};
    }
};

}  // namespace GameCore
