#pragma once
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"

namespace GameCore {

class Pool;
class PoolVariable;

/// Carried by every pooled instance: the key it was handed out under and the pool it goes back to.
/// An instance that falls below `_minHeigthFromDespawn` returns itself.
class SpawnedObject : public TransformObject {
public:
    static void Describe(Engine::Type<SpawnedObject>& type);

    void LateFrame() override;

    const std::string& Key() const { return _key; }
    /// `Pool` in data files.
    PoolVariable* GetPool() const;

    /// Back to `_pool`; an instance that was never handed out is only deactivated.
    void PushToPool();
    /// Another instance of `key` through `_pool`, without parent.
    void Pop(std::string key);

    bool useOnSpawn = false;
    WiredEvent onSpawn;
    bool useOnDeSpawn = false;
    WiredEvent onDeSpawn;
    bool debug = false;

private:
    friend class Pool;
    std::string _key;
    Engine::Ref<PoolVariable> _pool;
    float _minHeigthFromDespawn = -100;
};

}  // namespace GameCore
