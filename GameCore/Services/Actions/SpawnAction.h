#pragma once
#include <string>

#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Actions/GameAction.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace GameCore {

/// Pops a pooled instance at the entity it is given: at its world position (raised by the offset
/// along the world axes when asked), with its rotation and scale when asked.
class SpawnAction : public GameAction {
public:
    static void Describe(Engine::Type<SpawnAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override {}
    /// Under that entity and placed at it, whatever `useParent` says.
    SpawnedObject* SpawnWithParent(Engine::Entity* parentEntity);

    std::string key;
    Engine::Ref<PoolVariable> pool;
    bool useParent = false;
    Engine::Ref<TransformVariable> parent;
    bool useOffset = false;
    Engine::Vector3 ofsset{0, 1, 0};
    bool applyRotation = false;
    bool applyScale = false;
    WiredEventEntity _onSpawned;

private:
    SpawnedObject& Spawn(Engine::Entity& at, Engine::Transform* under);
};

}  // namespace GameCore
