#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "QuestEngine/World/Map/MapIcons.h"

namespace QuestEngine {

/// One row of the map's legend: an icon and its name.
class LegendItem : public Engine::Component {
public:
    static void Describe(Engine::Type<LegendItem>& type);

    void SetIcon(Engine::Sprite* sprite) { _icon->SetSprite(sprite); }
    void SetItemName(std::string name) { _name->SetText(std::move(name)); }
    /// The icon becomes a square of this side.
    void SetSizeIcon(float size);

private:
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _name;
};

/// Lists the icon kinds of the map, a row each, in the order of their set.
class MapLegend : public Engine::Component {
public:
    static void Describe(Engine::Type<MapLegend>& type);

    void Woken() override;
    void FirstFrame() override { StartRoutine(FitContent()); }

private:
    /// The rows are laid out by then.
    Engine::Routine FitContent();

    Engine::Ref<SpriteTransfomSetsRuntimeSet> _legendItems;
    /// A row carrying a LegendItem.
    Engine::Ref<Engine::Template> _templateLegendItem;
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace QuestEngine
