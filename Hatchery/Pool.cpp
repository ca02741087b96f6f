#include "Hatchery/Pool.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"
#include "Hatchery/Extentions/EngineExtensions.h"

namespace Hatchery {
namespace {

using Queue = std::deque<Engine::Ref<IPoolable>>;

/// The pool's tables live for the engine's run, so a new run starts empty. Ids are instance ids;
/// the Refs tell a copy from a later object that took a destroyed copy's id.
class PoolState : public Engine::Asset {
public:
    std::unordered_map<uint32_t, uint32_t> Links;
    std::unordered_map<uint32_t, Engine::Ref<IPoolable>> poolables;
    std::unordered_map<uint32_t, Queue> pools;
};

PoolState& state() {
    static Engine::Ref<PoolState> current;
    if (!current) {
        auto made = std::make_unique<PoolState>();
        current = made.get();
        Engine::Runtime::Current().Assets().Add(std::move(made), "Hatchery.Pool");
    }
    return *current;
}

/// The IPoolable of a copy the pool made, or null.
IPoolable* known(PoolState& pool, const Engine::Entity& clone) {
    auto it = pool.poolables.find(clone.InstanceId());
    IPoolable* poolable = it == pool.poolables.end() ? nullptr : it->second.Get();
    return poolable && poolable->entity() == &clone ? poolable : nullptr;
}

}  // namespace

Engine::Entity* Pool::Spawn(Engine::Entity* templateEntity, Engine::Vector3 position,
                            Engine::Quaternion rotation, Engine::Entity* parent) {
    Engine::Ref<Engine::Entity> original(templateEntity);
    if (!original) return nullptr;
    PoolState& pool = state();
    auto queue = pool.pools.find(original->InstanceId());
    IPoolable* poolable = nullptr;
    // Copies destroyed while they waited are dropped on the way.
    while (!poolable && queue != pool.pools.end() && !queue->second.empty()) {
        poolable = queue->second.front().Get();
        queue->second.pop_front();
    }
    if (poolable) {
        Engine::Transform& placed = poolable->entity()->GetTransform();
        placed.SetPosition(position);
        placed.SetRotation(rotation);
    } else {
        poolable = Extend(*original, position, rotation, parent);
    }
    poolable->OnSpawn();
    poolable->entity()->SetActive(true);
    return poolable->entity();
}

IPoolable* Pool::Extend(Engine::Entity& templateEntity, Engine::Vector3 position, Engine::Quaternion rotation,
                        Engine::Entity* parent) {
    // A template never wakes, so it is switched off while it is copied: the copy is placed before it
    // wakes, then given the template's own active state. A live entity would hear that switch (its
    // hooks run, its routines stop), so it is copied as it stands and its copy placed after waking.
    const Engine::Scene* scene = templateEntity.GetScene();
    const bool live = scene && scene->IsLive();
    const bool active = templateEntity.ActiveSelf();
    if (!live) templateEntity.SetActive(false);
    Engine::Entity* copy = nullptr;
    try {
        copy = &Engine::Runtime::Current().Instantiate(templateEntity, parent);
    } catch (...) {
        if (!live) templateEntity.SetActive(active);
        throw;
    }
    if (!live) templateEntity.SetActive(active);
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    IPoolable* poolable = copy->GetComponent<IPoolable>();
    if (!poolable) poolable = copy->AddComponent<Poolable>();
    PoolState& pool = state();
    pool.Links[copy->InstanceId()] = templateEntity.InstanceId();
    pool.poolables[copy->InstanceId()] = poolable;
    pool.pools.try_emplace(templateEntity.InstanceId());
    Extentions::EngineExtensions::ReNameWithID(*copy, templateEntity.Name());
    copy->SetActive(active);
    return poolable;
}

void Pool::Despawn(Engine::Entity* clone) {
    Engine::Ref<Engine::Entity> given(clone);
    if (!given) return;
    PoolState& pool = state();
    if (IPoolable* poolable = known(pool, *given)) {
        Queue& queue = pool.pools[pool.Links.at(given->InstanceId())];
        // A second return would hand the same copy to two spawns later.
        if (std::find(queue.begin(), queue.end(), Engine::Ref<IPoolable>(poolable)) != queue.end()) return;
        queue.emplace_back(poolable);
        poolable->OnDespawn();
    } else {
        Engine::Log::Warning(
            Engine::Format("The {0}  was not found in the pool. Therefore, it was deactivated.",
                           GameCore::ObjectText(clone)));
    }
    given->SetActive(false);
}

void Pool::OnDestroy() {
    PoolState& pool = state();
    pool.Links.clear();
    pool.poolables.clear();
    pool.pools.clear();
}

size_t Pool::Waiting(const Engine::Entity& templateEntity) {
    PoolState& pool = state();
    auto it = pool.pools.find(templateEntity.InstanceId());
    if (it == pool.pools.end()) return 0;
    return static_cast<size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& item) { return bool(item); }));
}

void Poolable::Describe(Engine::Type<Poolable>& type) {
    type.Field("_onSpawn", &Poolable::_onSpawn).Field("_onDespawn", &Poolable::_onDespawn);
}

}  // namespace Hatchery
