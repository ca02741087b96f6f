/*
 * Registers the map's two icon kinds, their set and the four map components under names qualified
 * with the namespace.
 */
#include "QuestEngine/World/Map/RegisterMapTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Map/MapIcons.h"
#include "QuestEngine/World/Map/MapLegend.h"
#include "QuestEngine/World/Map/MapPopup.h"
#include "QuestEngine/World/Map/MiniMap.h"

namespace QuestEngine {

void RegisterMapTypes() {
    using Engine::Register;
    // The names are written out by hand, so renaming a class leaves the name it is registered
    // under unchanged.
    Register<SpriteTransfomSets>("QuestEngine.SpriteTransfomSets");
    Register<SpriteTransformVariable>("QuestEngine.SpriteTransformVariable");
    Register<SpriteTransfomSetsRuntimeSet>("QuestEngine.SpriteTransfomSetsRuntimeSet");
    Register<LegendItem>("QuestEngine.LegendItem");
    Register<MapLegend>("QuestEngine.MapLegend");
    Register<MapPopup>("QuestEngine.MapPopup");
    Register<MiniMap>("QuestEngine.MiniMap");
}

}  // namespace QuestEngine
