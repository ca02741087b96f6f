#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvents.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "GameCore/Services/ScrollLists/ScrollingDirectors.h"

/// A paged list: on its first frame it copies `templateRectTransform` `panCount` times into its
/// scroll view's content, one after another along `direction` with `panOffset` between them, sizes
/// the content to hold them and puts the content at its start. It is built once.
class Scrolling : public Engine::Component, public Engine::IBeginDrag, public Engine::IEndDrag {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class HorizontalOrder { LeftToRight = 0, RightToLeft = 1 };
    enum class VerticalOrder { TopToDown = 0, DownToTop = 1 };
    enum class ScrollAligment { Center = 0, ViewportBounds = 1 };

    class IScrollConfigurator {
    public:
        virtual ~IScrollConfigurator() = default;
        virtual Scrolling::Direction GetDirection() const = 0;
        virtual std::shared_ptr<IScrollingDirector> Director() = 0;
        virtual IScrollOrderer& Oder() = 0;
        virtual std::shared_ptr<IScrollAligmenter> ScrollAligmenter() = 0;
    };

    /// Picks a list's director, orderer and aligner from its settings. Directors and aligners are
    /// new for each configurator; the orderers are one object per kind for the whole run.
    class ScrollConfigurator : public IScrollConfigurator {
    public:
        ScrollConfigurator(Scrolling::Direction direction, ScrollAligment aligment,
                           const std::map<Scrolling::Direction, int>& orderByDirection);
        Scrolling::Direction GetDirection() const override { return _direction; }
        ScrollAligment Aligment() const { return _aligment; }
        std::shared_ptr<IScrollingDirector> Director() override;
        IScrollOrderer& Oder() override;
        std::shared_ptr<IScrollAligmenter> ScrollAligmenter() override;

    private:
        Scrolling::Direction _direction;
        ScrollAligment _aligment;
        int _order;
        std::map<Scrolling::Direction, std::shared_ptr<IScrollingDirector>> directorSelector;
        std::map<ScrollAligment, std::shared_ptr<IScrollAligmenter>> aligmenterSelector;
    };

    static void Describe(Engine::Type<Scrolling>& type);
    static void RegisterEnums();

    Engine::ScrollRect* scrollRect();
    Engine::RectTransform* viewport() { return &GameCore::Checked(scrollRect()).Viewport(); }
    Engine::RectTransform* contentRect() { return GameCore::Checked(scrollRect()).Content(); }
    Engine::Vector2 templateSizeDelta() const {
        return GameCore::Checked(templateRectTransform.Get()).SizeDelta();
    }
    const std::vector<Engine::Ref<Engine::RectTransform>>& Pages() const { return instPans; }
    IScrollingDirector* Director() const { return scrollingDirector.get(); }
    bool IsScrolling() const { return isScrolling; }

    void FirstFrame() override;
    void BeginDrag(Engine::PointerEventData& event) override;
    void EndDrag(Engine::PointerEventData& event) override;

private:
    Engine::Ref<Engine::RectTransform> templateRectTransform;
    int panCount = 0;
    int panOffset = 0;
    Direction direction = Direction::Horizontal;
    HorizontalOrder horizontalOrder = HorizontalOrder::LeftToRight;
    VerticalOrder verticalOrder = VerticalOrder::TopToDown;
    ScrollAligment scrollAligment = ScrollAligment::Center;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Vector2 startPos{0};
    Engine::Vector2 endPos{0};
    std::vector<Engine::Ref<Engine::RectTransform>> instPans;
    std::vector<Engine::Vector2> pansPos;
    std::vector<Engine::Vector2> pansScale;
    bool isScrolling = false;
    // Read by nothing here; the snapping pager is the one that snaps and scales.
    bool useSnapping = false;
    float snapSpeed = 0;
    float maxScrollVelocity = 400;
    bool UseScale = false;
    float minScaleRange = 0.5f;
    float maxScaleRange = 1.3f;
    float scaleOffset = 0;
    float scaleSpeed = 0;
    Engine::Vector2 contentVector{0};
    int selectedPanID = 0;

    std::shared_ptr<IScrollingDirector> scrollingDirector;
    std::map<Direction, int> orderObjectByTypeSelector;
};
