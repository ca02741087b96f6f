/*
 * Builds the pages of a scroll list on its first frame. Direction, order and alignment go into a
 * short-lived configurator, which picks a director, an orderer and an aligner from lookup tables.
 * The orderer is initialised with the aligner, then the director with the orderer. The director
 * sizes the content and works out the positions of later pages, while the list creates the copies
 * and keeps handles to them. The drag callbacks track whether a drag is under way and switch
 * inertia on.
 */
#include "GameCore/Services/ScrollLists/Scrolling.h"

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"

namespace {

using OrdererTable = std::map<int, IScrollOrderer*>;

// One orderer object per kind serves every list of the run. They hold only weak handles, so one
// left over from an earlier run reads as empty until a list initialises it again.
const OrdererTable& HorizontalOrderers() {
    // The orderers and the table are made on the first call and last until the program ends, so
    // the plain pointers in the table stay valid.
    static LeftToRightOrderer leftToRight;
    static RightToLeftOrderer rightToLeft;
    static const OrdererTable table{
        {static_cast<int>(Scrolling::HorizontalOrder::LeftToRight), &leftToRight},
        {static_cast<int>(Scrolling::HorizontalOrder::RightToLeft), &rightToLeft}};
    return table;
}

const OrdererTable& VerticalOrderers() {
    static TopToDownOrderer topToDown;
    static DownToTopOrderer downToTop;
    static const OrdererTable table{{static_cast<int>(Scrolling::VerticalOrder::TopToDown), &topToDown},
                                    {static_cast<int>(Scrolling::VerticalOrder::DownToTop), &downToTop}};
    return table;
}

const OrdererTable& OrderersOf(Scrolling::Direction kind) {
    return kind == Scrolling::Direction::Horizontal ? HorizontalOrderers() : VerticalOrderers();
}

}  // namespace

// Throws std::out_of_range when the map has no order for the direction; the map that FirstFrame
// passes holds both.
Scrolling::ScrollConfigurator::ScrollConfigurator(Scrolling::Direction direction, ScrollAligment aligment,
                                                  const std::map<Scrolling::Direction, int>& orderByDirection)
    : _direction(direction), _aligment(aligment), _order(orderByDirection.at(direction)) {
    directorSelector[Scrolling::Direction::Horizontal] = std::make_shared<HorizontalDirector>();
    directorSelector[Scrolling::Direction::Vertical] = std::make_shared<VerticalDirector>();
    aligmenterSelector[ScrollAligment::Center] = std::make_shared<CenterAligmenter>();
    aligmenterSelector[ScrollAligment::ViewportBounds] = std::make_shared<ViewportBoundsAligmenter>();
}

std::shared_ptr<IScrollingDirector> Scrolling::ScrollConfigurator::Director() {
    // The caller shares ownership, so the director it keeps outlives the configurator, which is a
    // local of FirstFrame.
    return directorSelector.at(_direction);
}

IScrollOrderer& Scrolling::ScrollConfigurator::Oder() {
    // The order is a plain int because the two directions use different enumerations, so it means
    // something only together with the direction: 1 is RightToLeft (step -1) in the horizontal
    // table but DownToTop (step 1) in the vertical one.
    return *OrderersOf(_direction).at(_order);
}

std::shared_ptr<IScrollAligmenter> Scrolling::ScrollConfigurator::ScrollAligmenter() {
    return aligmenterSelector.at(_aligment);
}

void Scrolling::RegisterEnums() {
    using Engine::Enums;
    Enums::Add<Direction>("Scrolling.Direction",
                          {{"Horizontal", Direction::Horizontal}, {"Vertical", Direction::Vertical}});
    Enums::Add<HorizontalOrder>("Scrolling.HorizontalOrder", {{"LeftToRight", HorizontalOrder::LeftToRight},
                                                              {"RightToLeft", HorizontalOrder::RightToLeft}});
    Enums::Add<VerticalOrder>("Scrolling.VerticalOrder", {{"TopToDown", VerticalOrder::TopToDown},
                                                          {"DownToTop", VerticalOrder::DownToTop}});
    Enums::Add<ScrollAligment>(
        "Scrolling.ScrollAligment",
        {{"Center", ScrollAligment::Center}, {"ViewportBounds", ScrollAligment::ViewportBounds}});
}

void Scrolling::Describe(Engine::Type<Scrolling>& type) {
    using Self = Scrolling;
    // The four properties at the end have a getter and no setter. Run-time state, such as the
    // built pages and the drag flag, is left out.
    type.Field("templateRectTransform", &Self::templateRectTransform)
        .Field("panCount", &Self::panCount)
        .Field("panOffset", &Self::panOffset)
        .Field("direction", &Self::direction)
        .Field("horizontalOrder", &Self::horizontalOrder)
        .Field("verticalOrder", &Self::verticalOrder)
        .Field("scrollAligment", &Self::scrollAligment)
        .Field("_scrollRect", &Self::_scrollRect)
        .Field("startPos", &Self::startPos)
        .Field("endPos", &Self::endPos)
        .Field("useSnapping", &Self::useSnapping)
        .Field("snapSpeed", &Self::snapSpeed)
        .Field("maxScrollVelocity", &Self::maxScrollVelocity)
        .Field("UseScale", &Self::UseScale)
        .Field("minScaleRange", &Self::minScaleRange)
        .Field("maxScaleRange", &Self::maxScaleRange)
        .Field("scaleOffset", &Self::scaleOffset)
        .Field("scaleSpeed", &Self::scaleSpeed)
        .Field("contentVector", &Self::contentVector)
        .Field("selectedPanID", &Self::selectedPanID)
        .Property("scrollRect", &Self::scrollRect)
        .Property("viewport", &Self::viewport)
        .Property("contentRect", &Self::contentRect)
        .Property("templateSizeDelta", &Self::templateSizeDelta);
}

Engine::ScrollRect* Scrolling::scrollRect() {
    if (!_scrollRect) _scrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
    return _scrollRect.Get();
}

void Scrolling::FirstFrame() {
    // Both orders are stored, and the configurator takes the one that belongs to the chosen
    // direction.
    orderObjectByTypeSelector = {{Direction::Horizontal, static_cast<int>(horizontalOrder)},
                                 {Direction::Vertical, static_cast<int>(verticalOrder)}};
    ScrollConfigurator configurator(direction, scrollAligment, orderObjectByTypeSelector);
    scrollingDirector = configurator.Director();

    // Checked throws Engine::DeadReference on null, so a list without a scroll view or template
    // stops here, before a page is copied.
    Engine::ScrollRect& view = GameCore::Checked(scrollRect());
    Engine::RectTransform& page = GameCore::Checked(templateRectTransform.Get());
    IScrollOrderer& orderer = configurator.Oder();
    // The orderer is shared by the lists of its kind, so this overwrites what an earlier list left
    // in it. It comes before the director's Init, which is handed the filled orderer.
    orderer.Init(&view.Viewport(), &page, configurator.ScrollAligmenter());
    scrollingDirector->Init(&view, &page, &orderer);

    // A negative setting counts as no pages; cast to size_t unchanged, it would ask for an
    // enormous array.
    const int count = std::max(panCount, 0);
    pansPos.assign(static_cast<size_t>(count), Engine::Vector2(0));
    pansScale.assign(static_cast<size_t>(count), Engine::Vector2(0));
    scrollingDirector->UpdateContentSizeRect(count, static_cast<float>(panOffset));
    scrollingDirector->UpdateContentAnchorPosition(0);

    Engine::RectTransform& content = GameCore::Checked(view.Content());
    for (int i = 0; i < count; ++i) {
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(page.GetEntity(), &content.GetEntity());
        // A template named Page gives Page_0, Page_1 and so on.
        copy.SetName(Engine::Format("{0}_{1}", page.GetEntity().Name(), i));
        Engine::RectTransform& rect = GameCore::Checked(copy.GetComponent<Engine::RectTransform>());
        // Empty means this is the first page, which is placed by anchored position; the later ones
        // are placed by local position, stepping on from the page before.
        if (instPans.empty()) {
            rect.SetAnchoredPosition(startPos);
        } else {
            // The last handle in the list is still the previous page here, as the new copy is
            // added after it has been placed.
            const Engine::Vector3 previous = instPans.back()->GetTransform().LocalPosition();
            const Engine::Vector2 next =
                scrollingDirector->GetLocalPosition({previous.x, previous.y}, static_cast<float>(panOffset));
            copy.GetTransform().SetLocalPosition({next.x, next.y, 0});
        }
        // Adding the copy any earlier would make the first page look like a later one and have
        // each page measure its step from itself.
        instPans.emplace_back(&rect);
    }
}

void Scrolling::BeginDrag(Engine::PointerEventData& /*event*/) {
    isScrolling = true;
    // Inertia is switched on again at the start of each drag, and EndDrag leaves it on.
    GameCore::Checked(scrollRect()).SetInertia(true);
}

void Scrolling::EndDrag(Engine::PointerEventData& /*event*/) {
    isScrolling = false;
}
