#pragma once
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "GameCore/Foundation/Variables/ComponentVariable.h"
#include "GameCore/Services/Pool/Pool.h"

namespace GameCore {

/// Holds the scene's pool so that assets and other scenes reach it. Pops need a published pool
/// (DeadReference otherwise); pushes without one do nothing. Never stored.
class PoolVariable : public ComponentVariable<Pool> {
public:
    static void Describe(Engine::Type<PoolVariable>& type);

    SpawnedObject* Pop(const std::string& key, Engine::Transform* parent) {
        return Value()->Pop(key, parent);
    }
    void Pop(std::string key) { Pop(key, nullptr); }
    template <class T>
    T* Pop(const std::string& key, Engine::Transform* parent) {
        return Value()->Pop<T>(key, parent);
    }
    /// An entity without a SpawnedObject is passed over.
    void Push(Engine::Entity* entity);
    void Push(SpawnedObject* spawnedObject);
};

/// Publishes the pool of its own entity in a PoolVariable while enabled.
using PoolVariableSetter = ComponentVariableSetter<PoolVariable, Pool>;

}  // namespace GameCore
