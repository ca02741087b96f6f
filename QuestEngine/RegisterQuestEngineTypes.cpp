#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/Quests/Missions/RegisterMissionTypes.h"
#include "QuestEngine/Quests/Requirements/RegisterRequirementTypes.h"
#include "QuestEngine/Quests/Tasks/RegisterTaskTypes.h"
#include "QuestEngine/World/Player/RegisterPlayerTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterTaskTypes();
    RegisterRequirementTypes();
    RegisterMissionTypes();
}

}  // namespace QuestEngine
