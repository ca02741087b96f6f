/*
 * Registers the mission kinds, the system that starts them, their helper components and the
 * mission events by name.
 */
#include "QuestEngine/Quests/Missions/RegisterMissionTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Missions/MissionComponents.h"
#include "QuestEngine/Quests/Missions/MissionEvents.h"
#include "QuestEngine/Quests/Missions/MissionKinds.h"
#include "QuestEngine/Quests/Missions/MissionsSystem.h"

namespace QuestEngine {

void RegisterMissionTypes() {
    using Engine::Register;
    // AMission is abstract; it is listed because the two kinds below name it as their base in
    // Describe.
    Register<AMission>("QuestEngine.AMission");
    Register<SequentialMission>("QuestEngine.SequentialMission");
    Register<EmptyMission>("QuestEngine.EmptyMission");
    Register<MissionsSystem>("QuestEngine.MissionsSystem");
    Register<ActiveDeaciveMissionHelper>("QuestEngine.ActiveDeaciveMissionHelper");
    Register<CompleteMission>("QuestEngine.CompleteMission");
    Register<CompletedMissionController>("QuestEngine.CompletedMissionController");
    Register<ShowMissionNonCompleteHelper>("QuestEngine.ShowMissionNonCompleteHelper");
    // These two are aliases of GameCore templates, so the text gives the alias, not the name of
    // the underlying C++ type.
    Register<GameEventIMission>("QuestEngine.GameEventIMission");
    Register<GameEventListenerIMission>("QuestEngine.GameEventListenerIMission");
}

}  // namespace QuestEngine
