/*
 * Enters the herd store, its controller and the animal component into the engine's type registry,
 * each under a text name that repeats the class name after "QuestEngine.".
 */
#include "QuestEngine/World/Herd/Taming/RegisterHerdTamingTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Herd/Taming/AllyController.h"
#include "QuestEngine/World/Herd/Taming/AllyCreatureAI.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"

namespace QuestEngine {

void RegisterHerdTamingTypes() {
    using Engine::Register;
    Register<AllyInfo>("QuestEngine.AllyInfo");
    Register<AllyController>("QuestEngine.AllyController");
    Register<AllyCreatureAI>("QuestEngine.AllyCreatureAI");
}

}  // namespace QuestEngine
