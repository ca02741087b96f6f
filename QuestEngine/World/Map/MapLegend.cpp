/*
 * Fills the legend once, on waking: each group of the set becomes a row under this entity, and the
 * row's LegendItem takes the group's sprite, name and size. One frame after the routine starts,
 * the content rectangle is given the legend's own size.
 */
#include "QuestEngine/World/Map/MapLegend.h"

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"

namespace QuestEngine {

void LegendItem::Describe(Engine::Type<LegendItem>& type) {
    type.Field("_icon", &LegendItem::_icon).Field("_name", &LegendItem::_name);
}

void LegendItem::SetSizeIcon(float size) {
    if (auto* rect = _icon->GetEntity().GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({size, size});
}

void MapLegend::Describe(Engine::Type<MapLegend>& type) {
    using Self = MapLegend;
    type.Field("_legendItems", &Self::_legendItems)
        .Field("_templateLegendItem", &Self::_templateLegendItem)
        .Field("_content", &Self::_content);
}

void MapLegend::Woken() {
    if (!_legendItems || !_templateLegendItem) return;
    _legendItems->ForEach([this](SpriteTransfomSets group) {
        Engine::Entity& row =
            Engine::Runtime::Current().Instantiate(_templateLegendItem->Root(), &GetEntity());
        LegendItem* item = row.GetComponent<LegendItem>();
        // A template whose root has no LegendItem still leaves its row in place, only undressed.
        if (!item) return;
        item->SetIcon(group.Sprite());
        item->SetItemName(group.Name());
        item->SetSizeIcon(group.IconSize());
    });
}

Engine::Routine MapLegend::FitContent() {
    // Without this wait the size below could be read before layout has taken the new rows into
    // account.
    co_await Engine::NextFrame{};
    auto* own = GetEntity().GetComponent<Engine::RectTransform>();
    if (_content && own) _content->SetSizeDelta(own->Size());
}

}  // namespace QuestEngine
