/*
 * Exposes popping and pushing to data wiring and gives instances back to the published pool. A
 * push by entity finds the SpawnedObject and goes on to the push by component, which ends in the
 * pool's Despawn.
 */
#include "GameCore/Services/Pool/PoolVariable.h"

namespace GameCore {

void PoolVariable::Describe(Engine::Type<PoolVariable>& type) {
    // Both names are overloaded, so each cast picks the form to register; the templated Pop is not
    // among them.
    type.Base<ComponentVariable<Pool>>()
        .Operation("Pop", static_cast<void (PoolVariable::*)(std::string)>(&PoolVariable::Pop))
        .Operation("Pop",
                   static_cast<SpawnedObject* (PoolVariable::*)(const std::string&, Engine::Transform*)>(
                       &PoolVariable::Pop))
        .Operation("Push", static_cast<void (PoolVariable::*)(Engine::Entity*)>(&PoolVariable::Push))
        .Operation("Push", static_cast<void (PoolVariable::*)(SpawnedObject*)>(&PoolVariable::Push));
}

void PoolVariable::Push(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> given(entity);
    if (!given) return;
    if (auto* spawned = given->GetComponent<SpawnedObject>()) Push(spawned);
}

void PoolVariable::Push(SpawnedObject* spawnedObject) {
    if (Pool* pool = Value().Get()) pool->Despawn(spawnedObject);
}

}  // namespace GameCore
