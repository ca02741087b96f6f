#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/World/Player/RegisterPlayerTypes.h"
#include "QuestEngine/World/Records/RegisterRecordTypes.h"
#include "QuestEngine/World/Stats/RegisterStatTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterRecordTypes();
    RegisterStatTypes();
}

}  // namespace QuestEngine
