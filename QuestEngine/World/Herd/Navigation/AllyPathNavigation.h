#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Services/Pool/PoolVariable.h"
#include "GameCore/Services/Pool/SpawnedObject.h"

namespace QuestEngine {

/// Leads the player to the nearest of a set of animals: every few seconds it sends a pooled marker
/// from just ahead of the player along the navigation mesh to that animal, and keeps an anchor (a
/// sign above the animal, say) on it. Each marker goes back to the pool when its walk should be over.
class AllyPathNavigation : public Engine::Component {
public:
    static constexpr const char* NavigatorKey = "AllyNavigationHearts";

    static void Describe(Engine::Type<AllyPathNavigation>& type);

    void Enabled() override;
    void FirstFrame() override { DoNavigation(); }
    void EveryFrame() override;
    void Disabled() override;
    void Quitting() override { _quiting = true; }

    /// Sends one marker now.
    void DoNavigation();

    /// The markers sent and not yet given back, oldest first.
    std::vector<GameCore::SpawnedObject*> Released() const;

private:
    /// One marker sent, told apart from a later sending of the same pooled instance by its number.
    struct Release {
        Engine::Ref<GameCore::SpawnedObject> marker;
        uint64_t number = 0;
    };

    void GiveBack(uint64_t number);
    /// Takes the release off the list; its marker when that is still out on this trail, else null.
    GameCore::SpawnedObject* TakeBack(uint64_t number);

    float _elapsedTime = 0;
    float _spawnDuration = 3;
    Engine::Ref<Engine::Entity> _targetAnchor;
    Engine::Ref<GameCore::SpawnedObject> _pathNavigatorObject;
    Engine::Ref<GameCore::PoolVariable> _pool;
    Engine::Ref<GameCore::TransformRuntimeSet> _targets;
    Engine::Ref<Engine::Transform> _player;
    bool _quiting = false;

    std::vector<Release> _released;
    uint64_t _sent = 0;
};

}  // namespace QuestEngine
