#include "QuestEngine/RegisterQuestEngineTypes.h"

#include "QuestEngine/World/Player/RegisterPlayerTypes.h"

namespace QuestEngine {

void RegisterQuestEngineTypes() {
    RegisterPlayerTypes();
}

}  // namespace QuestEngine
