/*
 * Keeps a population of pooled instances near a target. The first frame spawns the full count,
 * then a routine checks at intervals and swaps each strayed instance for a fresh spawn. A spawn
 * takes its spot from the position picker and its template from the selector, both resolved on
 * first use, and records the result in `_spawnedObject`, the list the checks walk. Copies go back
 * through the shared pool, whose tables are emptied when a spawner is destroyed.
 */
#include "Hatchery/Spawner.h"

#include <algorithm>

#include "Engine/Runtime/Runtime.h"
#include "Hatchery/Extentions/EngineExtensions.h"
#include "Hatchery/Pool.h"

namespace Hatchery {

void Spawner::Describe(Engine::Type<Spawner>& type) {
    type.Field("_maxCount", &Spawner::_maxCount)
        .Field("_maxRadiusSpawn", &Spawner::_maxRadiusSpawn)
        .Field("_minRadiusSpawn", &Spawner::_minRadiusSpawn)
        .Field("_freqencyUpdate", &Spawner::_freqencyUpdate)
        .Field("_templateSelectorHolder", &Spawner::_templateSelectorHolder)
        .Field("_positionPickerHolder", &Spawner::_positionPickerHolder)
        .Field("_target", &Spawner::_target)
        .Field("_templates", &Spawner::_templates)
        .Operation("Spawn", &Spawner::Spawn)
        .Operation("Despawn", &Spawner::Despawn)
        .Operation("CheckFromSpawn", &Spawner::CheckFromSpawn);
}

void Spawner::FirstFrame() {
    auto& proxy = Engine::Runtime::Current().Assets().Load<SpawnerProxy>("Hatchery");
    if (!proxy.Spawner()) proxy.SetSpawner(this);
    for (int i = 0; i < _maxCount; ++i)
        Spawn();
    StartRoutine(CheckFromSpawnRoutine());
}

void Spawner::Destroyed() {
    Pool::OnDestroy();
}

Engine::Routine Spawner::CheckFromSpawnRoutine() {
    while (true) {
        // The wait comes first because the first frame has just filled the ring; the interval is
        // read again each round.
        co_await Engine::Seconds(_freqencyUpdate);
        CheckFromSpawn();
    }
}

ITemplateSelecor& Spawner::TemplateSelector() {
    if (ITemplateSelecor* held = _templateSelector.Get()) return *held;
    // Once the fallback exists the holder is no longer consulted, so a holder set later has no
    // effect.
    if (_ownTemplateSelector) return *_ownTemplateSelector;
    _templateSelector =
        Extentions::EngineExtensions::GetInerfaceType<ITemplateSelecor>(_templateSelectorHolder.Get());
    if (ITemplateSelecor* held = _templateSelector.Get()) return *held;
    _ownTemplateSelector = std::make_shared<RandomTemplateSelector>(_templates);
    return *_ownTemplateSelector;
}

IPositionPicker& Spawner::PositionPicker() {
    if (IPositionPicker* held = _positionPicker.Get()) return *held;
    if (_ownPositionPicker) return *_ownPositionPicker;
    _positionPicker =
        Extentions::EngineExtensions::GetInerfaceType<IPositionPicker>(_positionPickerHolder.Get());
    if (IPositionPicker* held = _positionPicker.Get()) return *held;
    // The radii and target are copied here; later changes to the spawner's fields do not reach
    // this picker.
    _ownPositionPicker = std::make_shared<RadiusPositionPicker>(_minRadiusSpawn, _maxRadiusSpawn, _target);
    return *_ownPositionPicker;
}

void Spawner::Spawn() {
    // (A ray drawn upward from the spot for the authoring editor has nothing to show here.)
    const Engine::Vector3 position = PositionPicker().GetPositionFrom(_target->Position());
    Engine::Entity* spawned =
        Pool::Spawn(TemplateSelector().Get(), position, Engine::QuaternionIdentity(), &GetEntity());
    // A null template gives no instance, so nothing is recorded and the population stays one
    // smaller.
    if (spawned) _spawnedObject.emplace_back(spawned);
}

void Spawner::Despawn(Engine::Entity* spawned) {
    std::erase(_spawnedObject, Engine::Ref<Engine::Entity>(spawned));
    Pool::Despawn(spawned);
}

void Spawner::CheckFromSpawn() {
    // Walks a copy because Despawn and Spawn change the list. If 3 of 20 stray, their replacements
    // join the end and are first checked next round.
    const std::vector<Engine::Ref<Engine::Entity>> current = _spawnedObject;
    for (const Engine::Ref<Engine::Entity>& spawned : current) {
        if (!spawned) {
            std::erase(_spawnedObject, spawned);
            continue;
        }
        if (PositionPicker().NeedDespawnFrom(spawned->GetTransform().Position())) {
            // The strayed copy is queued before the spawn, so that spawn may hand the same copy
            // back at a new spot.
            Despawn(spawned.Get());
            Spawn();
        }
    }
}

void SpawnerProxy::Describe(Engine::Type<SpawnerProxy>& type) {
    type.Property("Spawner", &SpawnerProxy::Spawner, &SpawnerProxy::SetSpawner)
        .Operation("Spawn", &SpawnerProxy::Spawn)
        .Operation("Despawn", &SpawnerProxy::Despawn);
}

}  // namespace Hatchery
