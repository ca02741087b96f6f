#pragma once
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace GameCore {

/// One key of a pool, for callers that always pop the same thing.
class PoolObject : public Engine::Asset {
public:
    static void Describe(Engine::Type<PoolObject>& type);

    /// The instance's entity; null when the key has no template.
    Engine::Entity* Pop(Engine::Transform* parent);
    template <class T>
    T* Pop(Engine::Transform* parent) {
        return _pool->Pop<T>(_key, parent);
    }
    void Push(Engine::Entity* entity) { _pool->Push(entity); }
    /// Takes the key from the instance's entity name and its pool: for templates named after
    /// their keys.
    void InitializeBySpawnedObject(SpawnedObject* spawnedObject);

private:
    std::string _key;
    Engine::Ref<PoolVariable> _pool;
};

/// Pops keys that wiring names under the transform its reference holds at that moment.
class PoolComponentHelper : public TransformObject {
public:
    static void Describe(Engine::Type<PoolComponentHelper>& type);

    /// An empty key is passed over.
    void Pop(std::string key);

private:
    Engine::Ref<PoolVariable> pool;
    TransformReference parent;
};

/// Returns its instance to the pool a fixed time after each enable; a disable cancels that.
class AutoPushTimer : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPushTimer>& type);

    void Woken() override;
    void Enabled() override { Invoke("PushoiPool", TimeDelay); }
    void Disabled() override { CancelInvoke(); }
    void PushoiPool() { pool->Push(spawnedObject.Get()); }

    float TimeDelay = 0.5f;

private:
    Engine::Ref<PoolVariable> pool;
    Engine::Ref<SpawnedObject> spawnedObject;
};

}  // namespace GameCore

/// How long an instance waits before it goes back; nothing reads it yet.
class IDespawnDelayProvider {
public:
    virtual ~IDespawnDelayProvider() = default;
    virtual float Delay() const = 0;
};

namespace QuestEngine {

class CustomDelayDespawnProvider : public Engine::Component, public IDespawnDelayProvider {
public:
    static void Describe(Engine::Type<CustomDelayDespawnProvider>& type);
    float Delay() const override { return _delay; }

private:
    float _delay = 0;
};

}  // namespace QuestEngine
