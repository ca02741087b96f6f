#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/Quests/Advertising/RegisterAdvertisingTypes.h"
#include "QuestEngine/Quests/Rewards/RegisterRewardTypes.h"
#include "QuestEngine/World/Player/RegisterPlayerTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterAdvertisingTypes();
    RegisterRewardTypes();
}

}  // namespace QuestEngine
