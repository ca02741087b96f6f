#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/World/Player/RegisterPlayerTypes.h"
#include "QuestEngine/World/Records/RegisterRecordTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
    RegisterRecordTypes();
}

}  // namespace QuestEngine
