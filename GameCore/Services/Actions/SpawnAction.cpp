#include "GameCore/Services/Actions/SpawnAction.h"

#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"

namespace GameCore {

void SpawnAction::Describe(Engine::Type<SpawnAction>& type) {
    type.Base<GameAction>()
        .Field("key", &SpawnAction::key)
        .Field("pool", &SpawnAction::pool)
        .Field("useParent", &SpawnAction::useParent)
        .Field("parent", &SpawnAction::parent)
        .Field("useOffset", &SpawnAction::useOffset)
        .Field("ofsset", &SpawnAction::ofsset)
        .Field("applyRotation", &SpawnAction::applyRotation)
        .Field("applyScale", &SpawnAction::applyScale)
        .Field("_onSpawned", &SpawnAction::_onSpawned)
        .Operation("SpawnWithParent", &SpawnAction::SpawnWithParent);
}

void SpawnAction::InvokeWithEntity(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> at(entity);
    Spawn(*at, useParent ? parent->Value().Get() : nullptr);
}

SpawnedObject* SpawnAction::SpawnWithParent(Engine::Entity* parentEntity) {
    Engine::Ref<Engine::Entity> at(parentEntity);
    return &Spawn(*at, &at->GetTransform());
}

SpawnedObject& SpawnAction::Spawn(Engine::Entity& at, Engine::Transform* under) {
    // A key without a template gives no instance: DeadReference, as for any missing object.
    Engine::Ref<SpawnedObject> spawned(pool->Pop(key, under));
    if (debug) Engine::Log::Info(Engine::Format("key = {0}", key), Path());
    const Engine::Transform& from = at.GetTransform();
    spawned->SetPosition(useOffset ? from.Position() + ofsset : from.Position());
    if (applyRotation) spawned->SetRotation(from.Rotation());
    if (applyScale) spawned->SetLocalScale(from.LocalScale());
    if (debug) Engine::Log::Info(Engine::Format("spawned = {0}", ObjectText(spawned.Get())), Path());
    _onSpawned.Invoke(&spawned->GetEntity());
    return *spawned;
}

}  // namespace GameCore
