/*
 * Keeps a loot kind in a shared set while its component is enabled, and raises the wired event
 * mapped to a given kind.
 */
#include "QuestEngine/Quests/Loot/LootSets.h"

namespace QuestEngine {

void LootRuntimeSetValueSetter::Describe(Engine::Type<LootRuntimeSetValueSetter>& type) {
    type.Field("set", &LootRuntimeSetValueSetter::set).Field("value", &LootRuntimeSetValueSetter::value);
}

void LootRuntimeSetValueSetter::Enabled() {
    if (set) set->Add(value.Get());
}

void LootRuntimeSetValueSetter::Disabled() {
    if (set) set->Remove(value.Get());
}

void LootComponentSelector::Describe(Engine::Type<LootComponentSelector>& type) {
    type.Field("datas", &LootComponentSelector::datas).Operation("Invoke", &LootComponentSelector::Invoke);
}

void LootComponentSelector::Invoke(Loot* loot) {
    // The map is keyed by references, so the plain pointer is wrapped for the lookup; null looks
    // up the empty reference.
    auto it = Selector().find(Engine::Ref<Loot>(loot));
    if (it != Selector().end()) it->second.Invoke();
}

}  // namespace QuestEngine
