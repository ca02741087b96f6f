/*
 * Gives assets and components access to a pool through a shared PoolVariable. One asset binds a
 * single key, one component pops keys passed to it, and a timer pushes its own instance back. The
 * last component only supplies a delay value.
 */
#include "GameCore/Services/Pool/PoolObject.h"

namespace GameCore {

void PoolObject::Describe(Engine::Type<PoolObject>& type) {
    // Pop also names a template, so the cast picks the overload that returns the entity.
    type.Field("_key", &PoolObject::_key)
        .Field("_pool", &PoolObject::_pool)
        .Operation("Pop", static_cast<Engine::Entity* (PoolObject::*)(Engine::Transform*)>(&PoolObject::Pop))
        .Operation("Push", &PoolObject::Push)
        .Operation("InitializeBySpawnedObject", &PoolObject::InitializeBySpawnedObject);
}

Engine::Entity* PoolObject::Pop(Engine::Transform* parent) {
    SpawnedObject* spawned = _pool->Pop(_key, parent);
    return spawned ? &spawned->GetEntity() : nullptr;
}

void PoolObject::InitializeBySpawnedObject(SpawnedObject* spawnedObject) {
    Engine::Ref<SpawnedObject> given(spawnedObject);
    // Both fields are overwritten, and the name is taken unchanged, so it has to equal the key
    // exactly.
    _key = given->GetEntity().Name();
    _pool = given->GetPool();
}

void PoolComponentHelper::Describe(Engine::Type<PoolComponentHelper>& type) {
    type.Base<TransformObject>()
        .Field("pool", &PoolComponentHelper::pool)
        .Field("parent", &PoolComponentHelper::parent)
        .Operation("Pop", &PoolComponentHelper::Pop);
}

void PoolComponentHelper::Pop(std::string key) {
    if (key.empty()) return;
    pool->Pop(key, parent.Value().Get());
}

void AutoPushTimer::Describe(Engine::Type<AutoPushTimer>& type) {
    // The operation name must match the string that Enabled passes to Invoke.
    type.Field("TimeDelay", &AutoPushTimer::TimeDelay)
        .Field("pool", &AutoPushTimer::pool)
        .Field("spawnedObject", &AutoPushTimer::spawnedObject)
        .Operation("PushoiPool", &AutoPushTimer::PushoiPool);
}

// An empty instance field means this entity's own, as the authoring aid would have filled it in.
void AutoPushTimer::Woken() {
    // An instance set in data is kept; PushoiPool later hands this reference to the pool.
    if (!spawnedObject) spawnedObject = GetEntity().GetComponent<SpawnedObject>();
}

}  // namespace GameCore

namespace QuestEngine {

void CustomDelayDespawnProvider::Describe(Engine::Type<CustomDelayDespawnProvider>& type) {
    type.Field("_delay", &CustomDelayDespawnProvider::_delay)
        .Property("Delay", &CustomDelayDespawnProvider::Delay);
}

}  // namespace QuestEngine
