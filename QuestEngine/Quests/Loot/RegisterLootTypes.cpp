/*
 * Registers the loot item, its components, sets and events by name in a single call.
 */
#include "QuestEngine/Quests/Loot/RegisterLootTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Loot/LootGenerator.h"
#include "QuestEngine/Quests/Loot/LootIcon.h"
#include "QuestEngine/Quests/Loot/LootMagnit.h"
#include "QuestEngine/Quests/Loot/LootSets.h"
#include "QuestEngine/Quests/Loot/LootSpawner.h"
#include "QuestEngine/Quests/Loot/LootUICollector.h"

namespace QuestEngine {

void RegisterLootTypes() {
    using Engine::Register;
    // The text is the C++ type name behind "QuestEngine." but is written out by hand, so renaming
    // a class does not change the name it is registered under. No step here finds types by itself:
    // a new loot type needs a line of its own, and its header among the includes.
    Register<ItemInfo>("QuestEngine.ItemInfo");
    Register<Loot>("QuestEngine.Loot");
    Register<LootIcon>("QuestEngine.LootIcon");
    Register<LootGenerator>("QuestEngine.LootGenerator");
    Register<LootSpawner>("QuestEngine.LootSpawner");
    Register<MaginitableObject>("QuestEngine.MaginitableObject");
    Register<LootMagnit>("QuestEngine.LootMagnit");
    Register<LootUICollector>("QuestEngine.LootUICollector");
    Register<LootRuntimeSet>("QuestEngine.LootRuntimeSet");
    Register<LootRuntimeSetValueSetter>("QuestEngine.LootRuntimeSetValueSetter");
    Register<LootWiredEventTypeData>("QuestEngine.LootWiredEventTypeData");
    Register<LootComponentSelector>("QuestEngine.LootComponentSelector");
    Register<GameEventLoot>("QuestEngine.GameEventLoot");
    Register<GameEventListenerLoot>("QuestEngine.GameEventListenerLoot");
}

}  // namespace QuestEngine
