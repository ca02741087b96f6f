#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Marks loot that a magnet may pull.
class MaginitableObject : public Engine::Component {
public:
    static void Describe(Engine::Type<MaginitableObject>& type);

    bool UseMagnite() const { return _useMagnite; }
    void SetUseMagnite(bool use) { _useMagnite = use; }

private:
    bool _useMagnite = false;
};

/// Pulls magnetic loot that touched it toward itself until each arrives or is gone.
class LootMagnit : public Engine::Component {
public:
    static void Describe(Engine::Type<LootMagnit>& type);

    void OnLootTriggererd(Engine::Entity* lootEntity);
    void EveryFrame() override;

    float stopDistance = 0.1f;
    float speed = 10;
    std::vector<Engine::Ref<MaginitableObject>> loots;

private:
    std::vector<Engine::Ref<MaginitableObject>> moveComletedObjects;
};

}  // namespace QuestEngine
