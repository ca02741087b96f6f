/*
 * Registers the NPC types, the asset type NPCType among them, under names qualified with the
 * namespace.
 */
#include "QuestEngine/World/NPC/RegisterNPCTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/NPC/AgressionByPplayerStats.h"
#include "QuestEngine/World/NPC/Flyable.h"
#include "QuestEngine/World/NPC/Maelstrom.h"
#include "QuestEngine/World/NPC/NPCType.h"
#include "QuestEngine/World/NPC/OnDeathNPCEvents.h"
#include "QuestEngine/World/NPC/RiderNPC.h"

namespace QuestEngine {

void RegisterNPCTypes() {
    using Engine::Register;
    Register<OnDeathNPCEvents>("QuestEngine.OnDeathNPCEvents");
    // NPCType adds no members to Engine::Asset; it exists as a distinct type, and this line gives
    // that type its name.
    Register<NPCType>("QuestEngine.NPCType");
    Register<AgressionByPplayerStats>("QuestEngine.AgressionByPplayerStats");
    Register<RiderNPC>("QuestEngine.RiderNPC");
    Register<Flyable>("QuestEngine.Flyable");
    // It shares a header with Flyable but is a separate component, so it needs a line of its own.
    Register<FlyableCreatureAI>("QuestEngine.FlyableCreatureAI");
    Register<Maelstrom>("QuestEngine.Maelstrom");
}

}  // namespace QuestEngine
