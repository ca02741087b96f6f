#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/Quests/Advertising/RegisterAdvertisingTypes.h"
#include "QuestEngine/Quests/Loot/RegisterLootTypes.h"
#include "QuestEngine/Quests/Rewards/RegisterRewardTypes.h"
#include "QuestEngine/World/Player/RegisterPlayerTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterAdvertisingTypes();
    RegisterRewardTypes();
    RegisterLootTypes();
}

}  // namespace QuestEngine
