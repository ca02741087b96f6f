/*
 * Gathers the type registration of the player, world and quest modules behind a single call. The
 * modules' headers declare one Register function apiece, and RegisterQuestEngineTypes runs them
 * one after another. It keeps no state, passes nothing between the calls and looks at no result.
 */
#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/Quests/Advertising/RegisterAdvertisingTypes.h"
#include "QuestEngine/Quests/Loot/RegisterLootTypes.h"
#include "QuestEngine/Quests/Missions/RegisterMissionTypes.h"
#include "QuestEngine/Quests/Requirements/RegisterRequirementTypes.h"
#include "QuestEngine/Quests/Rewards/RegisterRewardTypes.h"
#include "QuestEngine/Quests/Screens/RegisterScreenTypes.h"
#include "QuestEngine/Quests/Shop/RegisterShopTypes.h"
#include "QuestEngine/Quests/Skins/RegisterSkinTypes.h"
#include "QuestEngine/Quests/TaskHelpers/RegisterTaskHelperTypes.h"
#include "QuestEngine/Quests/Tasks/RegisterTaskTypes.h"
#include "QuestEngine/Quests/Tutorial/RegisterTutorialTypes.h"
#include "QuestEngine/Quests/Utilities/WorldUtilities.h"
#include "QuestEngine/World/Boats/RegisterBoatTypes.h"
#include "QuestEngine/World/Combat/RegisterCombatTypes.h"
#include "QuestEngine/World/Creatures/RegisterCreatureTypes.h"
#include "QuestEngine/World/Damage/RegisterDamageTypes.h"
#include "QuestEngine/World/Effects/RegisterEffectTypes.h"
#include "QuestEngine/World/Health/RegisterHealthTypes.h"
#include "QuestEngine/World/Herd/Dashboards/RegisterHerdDashboardTypes.h"
#include "QuestEngine/World/Herd/Navigation/RegisterHerdNavigationTypes.h"
#include "QuestEngine/World/Herd/Popups/RegisterHerdPopupTypes.h"
#include "QuestEngine/World/Herd/Spawning/RegisterHerdSpawningTypes.h"
#include "QuestEngine/World/Herd/Taming/RegisterHerdTamingTypes.h"
#include "QuestEngine/World/Level/RegisterLevelTypes.h"
#include "QuestEngine/World/Map/RegisterMapTypes.h"
#include "QuestEngine/World/NPC/RegisterNPCTypes.h"
#include "QuestEngine/World/Player/RegisterPlayerTypes.h"
#include "QuestEngine/World/Records/RegisterRecordTypes.h"
#include "QuestEngine/World/Stats/RegisterStatTypes.h"
#include "QuestEngine/World/Waypoints/RegisterWaypointsTypes.h"
#include "QuestEngine/World/Waypoints/Ways/RegisterWaysTypes.h"

namespace QuestEngine {

// Nothing here guards against a second call, which would run the modules' registrations again. An
// exception from one module leaves those after it uncalled. A new module needs both its include
// above and its call in this list, since a header such as RegisterBoatTypes.h only declares the
// function.
void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterAdvertisingTypes();
    RegisterRewardTypes();
    RegisterLootTypes();
    RegisterRecordTypes();
    RegisterStatTypes();
    RegisterLevelTypes();
    RegisterDamageTypes();
    CreatureAI::RegisterCreatureTypes();
    RegisterCombatTypes();
    RegisterNPCTypes();
    RegisterHealthTypes();
    RegisterTaskTypes();
    RegisterTaskHelperTypes();
    RegisterRequirementTypes();
    RegisterMissionTypes();
    // Declared at the end of WorldUtilities.h, below the component classes, not in a Register
    // header like its neighbours.
    RegisterUtilityTypes();
    RegisterShopTypes();
    RegisterScreenTypes();
    RegisterTutorialTypes();
    RegisterHerdNavigationTypes();
    RegisterHerdTamingTypes();
    RegisterHerdSpawningTypes();
    RegisterHerdDashboardTypes();
    RegisterHerdPopupTypes();
    RegisterSkinTypes();
    // Needs the qualifier, whereas RegisterWaysTypes on the next line is found without one.
    WaypointsSystemTool::RegisterWaypointsTypes();
    RegisterWaysTypes();
    RegisterMapTypes();
    // Adds HarborShipsManager, Boat, BoatTrigger and FamallyPivotsManager.
    RegisterBoatTypes();
    RegisterEffectTypes();
}

}  // namespace QuestEngine
