#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Services/ScrollLists/ScrollOrderers.h"

/// The arithmetic of a paged list along one axis: where the next page goes, how large the content
/// is and where it starts. It owns the list's scroll view for that axis.
class IScrollingDirector {
public:
    virtual ~IScrollingDirector() = default;
    virtual int direction() const = 0;
    virtual IScrollOrderer* Orderer() const = 0;
    virtual Engine::RectTransform* ContentRect() const = 0;
    virtual Engine::RectTransform* ViewportRect() const = 0;
    virtual Engine::RectTransform* TemplateRect() const = 0;
    virtual Engine::ScrollRect* ScrollRect() const = 0;
    virtual void UpdateContentSizeRect(int panCount, float panOffset) = 0;
    virtual void Init(Engine::ScrollRect* scrollRect, Engine::RectTransform* templateRect,
                      IScrollOrderer* orderer) = 0;
    virtual Engine::Vector2 GetLocalPosition(Engine::Vector2 prevPosition, float panOffset) = 0;
    virtual void UpdateContentPosition() = 0;
    virtual void UpdateContentAnchorPosition(int index) = 0;
};

/// Keeps the scroll view, the template and the orderer; the orderer is one of the run's shared ones.
class AScrollingDirector : public IScrollingDirector {
public:
    int direction() const override { return Orderer() ? Orderer()->Direction() : 1; }
    IScrollOrderer* Orderer() const override { return _orderer; }
    void SetOrderer(IScrollOrderer* orderer) { _orderer = orderer; }
    Engine::RectTransform* ContentRect() const override;
    Engine::RectTransform* ViewportRect() const override;
    Engine::RectTransform* TemplateRect() const override { return _templateRect.Get(); }
    Engine::ScrollRect* ScrollRect() const override { return _scrollRect.Get(); }
    void Init(Engine::ScrollRect* scrollRect, Engine::RectTransform* templateRect,
              IScrollOrderer* orderer) override;
    void UpdateContentPosition() override {}

protected:
    Engine::ScrollRect& View() const;
    Engine::RectTransform& Content() const;
    Engine::Vector2 TemplateSize() const;
    /// Turns scrolling on along this director's axis and off along the other.
    virtual void SetAxis(Engine::ScrollRect& view) = 0;

private:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _templateRect;
    IScrollOrderer* _orderer = nullptr;  // one of the orderer tables', which last the whole run
};

class HorizontalDirector : public AScrollingDirector {
public:
    void UpdateContentSizeRect(int panCount, float panOffset) override;
    Engine::Vector2 GetLocalPosition(Engine::Vector2 prevPosition, float panOffset) override;
    /// The index is not used: the content starts with its first page at the viewport's edge.
    void UpdateContentAnchorPosition(int index) override;

protected:
    void SetAxis(Engine::ScrollRect& view) override;
};

class VerticalDirector : public AScrollingDirector {
public:
    void UpdateContentSizeRect(int panCount, float panOffset) override;
    Engine::Vector2 GetLocalPosition(Engine::Vector2 prevPosition, float panOffset) override;
    void UpdateContentAnchorPosition(int index) override;

protected:
    void SetAxis(Engine::ScrollRect& view) override;
};
