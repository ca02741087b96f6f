/*
 * Enters the creature classes in the engine's type registry, each under a fixed text name made of
 * its namespace and class name. It holds no state: one call of the function does all the work,
 * with the enums ahead of the classes.
 */
#include "QuestEngine/World/Creatures/RegisterCreatureTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAIFloating.h"
#include "QuestEngine/World/Creatures/CreatureAISets.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace CreatureAI {

void RegisterCreatureTypes() {
    using Engine::Register;
    CreatureAISystem::RegisterEnums();
    // The text name is separate from the C++ name, so renaming a class leaves its registered name
    // as it was until this string is changed too.
    Register<CreatureAISystem>("CreatureAI.CreatureAISystem");
    Register<CreatureAIInitializer>("CreatureAI.CreatureAIInitializer");
    Register<CreatureAIDetection>("CreatureAI.CreatureAIDetection");
    Register<CreatureAIEventsManager>("CreatureAI.CreatureAIEventsManager");
    Register<CreatureAIBehaviors>("CreatureAI.CreatureAIBehaviors");
    Register<CreatureAIHealthBar>("CreatureAI.CreatureAIHealthBar");
    Register<CreatureAICombatText>("CreatureAI.CreatureAICombatText");
    Register<CreatureAIUpdateManager>("CreatureAI.CreatureAIUpdateManager");
    Register<Creature_AIRuntimeSet>("CreatureAI.Creature_AIRuntimeSet");
    // Event and listener belong to the outer namespace, in C++ as in their registered names, hence
    // the explicit qualifier here.
    Register<QuestEngine::GameEventCreature_AI>("QuestEngine.GameEventCreature_AI");
    Register<QuestEngine::GameEventListenerCreature_AI>("QuestEngine.GameEventListenerCreature_AI");
    Register<CreatureAIFationChecker>("CreatureAI.CreatureAIFationChecker");
    Register<CreatureAINonAIDamage>("CreatureAI.CreatureAINonAIDamage");
}

}  // namespace CreatureAI
