/*
 * Sends a pooled instance back on request or once it has dropped too low. LateFrame checks the
 * height and calls PushToPool, which goes through the PoolVariable in `_pool`; Pop asks that same
 * variable for another instance.
 */
#include "GameCore/Services/Pool/SpawnedObject.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace GameCore {

void SpawnedObject::Describe(Engine::Type<SpawnedObject>& type) {
    type.Base<TransformObject>()
        .Field("useOnSpawn", &SpawnedObject::useOnSpawn)
        .Field("onSpawn", &SpawnedObject::onSpawn)
        .Field("_key", &SpawnedObject::_key)
        .Field("useOnDeSpawn", &SpawnedObject::useOnDeSpawn)
        .Field("onDeSpawn", &SpawnedObject::onDeSpawn)
        .Field("debug", &SpawnedObject::debug)
        .Field("_pool", &SpawnedObject::_pool)
        .Field("_minHeigthFromDespawn", &SpawnedObject::_minHeigthFromDespawn)
        .Property("Key", &SpawnedObject::Key)
        .Property("Pool", &SpawnedObject::GetPool)
        .Operation("PushToPool", &SpawnedObject::PushToPool)
        .Operation("Pop", &SpawnedObject::Pop);
}

PoolVariable* SpawnedObject::GetPool() const {
    return _pool.Get();
}

void SpawnedObject::LateFrame() {
    // The comparison is strict: with the default of -100, an instance at -100 stays and one at
    // -100.5 goes back.
    if (Position().y < _minHeigthFromDespawn) PushToPool();
}

void SpawnedObject::PushToPool() {
    if (debug) Engine::Log::Info(Engine::Format("PushToPool = {0}", ObjectText(this)), GetEntity().Path());
    // Tested before the pool, so an instance without a key is deactivated even if `_pool` is set.
    // One with a key but no pool variable is left as it is.
    if (_key.empty()) {
        GetEntity().SetActive(false);
        return;
    }
    if (PoolVariable* pool = _pool.Get()) pool->Push(this);
}

void SpawnedObject::Pop(std::string key) {
    // Needs `_pool` to be set, as it is not tested here.
    _pool->Pop(key, nullptr);
}

}  // namespace GameCore
