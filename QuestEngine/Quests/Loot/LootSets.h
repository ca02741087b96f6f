/*
 * Adapts the generic events, sets and selectors to loot kinds. LootRuntimeSetValueSetter puts a
 * kind into a LootRuntimeSet, and LootComponentSelector goes from a kind to its event, using the
 * hash defined first.
 */
#pragma once
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Foundation/Selectors/AEnumDataSelectorComponent.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "QuestEngine/Quests/Loot/Loot.h"

// Hashes by address, so two Loot assets with equal contents are still different keys. It stands
// outside QuestEngine because a GameCore template cannot be specialized from inside that
// namespace.
template <>
struct GameCore::KeyHash<Engine::Ref<QuestEngine::Loot>> {
    size_t operator()(const Engine::Ref<QuestEngine::Loot>& key) const {
        return std::hash<const void*>()(key.Get());
    }
};

namespace QuestEngine {

using GameEventLoot = GameCore::TypedGameEvent<Loot*>;
using GameEventListenerLoot = GameCore::TypedGameEventListener<Loot*>;

/// Loot kinds gathered at run time.
class LootRuntimeSet : public GameCore::RuntimeSet<Loot*> {
public:
    static void Describe(Engine::Type<LootRuntimeSet>& type) { DescribeSet(type); }
};

/// Adds its kind to the set while enabled.
class LootRuntimeSetValueSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<LootRuntimeSetValueSetter>& type);

    void Enabled() override;
    void Disabled() override;

    // Keep both fields unchanged while enabled: Disabled removes what they hold at that moment,
    // not what was added.
    Engine::Ref<LootRuntimeSet> set;
    Engine::Ref<Loot> value;
};

using LootWiredEventTypeData = GameCore::TypeData<Engine::Ref<Loot>, Engine::WiredEvent<>>;

/// A wired event per loot kind.
class LootComponentSelector
    : public GameCore::AEnumDataSelectorComponent<Engine::Ref<Loot>, Engine::WiredEvent<>> {
public:
    static void Describe(Engine::Type<LootComponentSelector>& type);

    // Returns a copy, so changing the result leaves the field as it was.
    std::vector<LootWiredEventTypeData> Datas() const override { return datas; }
    /// An unmapped kind does nothing.
    void Invoke(Loot* loot);

    std::vector<LootWiredEventTypeData> datas;
};

}  // namespace QuestEngine
