#include "GameCore/Services/Pool/Pool.h"

#include <algorithm>

#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore {

// What data may call:
//   Pop(PoolData)     an instance of data.Key under data.parent, the result dropped
//   Despawn(entity)   takes any entity in
//   Init()            new holders and the start counts, as at the pool's first frame

void PoolData::Describe(Engine::Type<PoolData>& type) {
    type.Field("Key", &PoolData::Key).Field("parent", &PoolData::parent);
}

void Pool::Describe(Engine::Type<Pool>& type) {
    type.Field("data", &Pool::data)
        .Operation("Pop", static_cast<void (Pool::*)(PoolData)>(&Pool::Pop))
        .Operation("Pop",
                   static_cast<SpawnedObject* (Pool::*)(const std::string&, Engine::Transform*)>(&Pool::Pop))
        .Operation("Extend", &Pool::Extend)
        .Operation("Despawn", static_cast<void (Pool::*)(Engine::Entity*)>(&Pool::Despawn))
        .Operation("Despawn", static_cast<void (Pool::*)(SpawnedObject*)>(&Pool::Despawn))
        .Operation("Init", &Pool::Init);
}

void Pool::Init() {
    BuildHolders();
    for (const PoolSetteings& setting : Settings()) {
        for (int i = 0; i < setting.startCount; ++i) {
            SpawnedObject* made = Extend(setting.Key);
            if (made) OpenQueue(setting.Key).emplace_back(made);
        }
    }
}

// Holders made earlier stay where they are, with the instances under them.
void Pool::BuildHolders() {
    _parents.emplace();
    for (const PoolSetteings& setting : Settings()) {
        Engine::Entity& holder = GetEntity().GetScene()->CreateEntity(setting.Key, &GetEntity());
        (*_parents)[setting.Key] = &holder.GetTransform();
    }
}

const std::unordered_map<std::string, Engine::Ref<Engine::Transform>>& Pool::Parents() {
    if (!_parents) BuildHolders();
    return *_parents;
}

Engine::Transform& Pool::Holder(const std::string& key) {
    Parents();
    Engine::Ref<Engine::Transform>& holder = (*_parents)[key];
    if (!holder) holder = &GetEntity().GetScene()->CreateEntity(key, &GetEntity()).GetTransform();
    return *holder;
}

Pool::Queue& Pool::OpenQueue(const std::string& key) {
    auto [it, added] = _poolDict.try_emplace(key);
    if (added) _keyOrder.push_back(key);
    return it->second;
}

SpawnedObject* Pool::Extend(const std::string& key) {
    const auto& templates = data->DictSettings();
    auto found = templates.find(key);
    if (found == templates.end() || !found->second) return nullptr;
    Engine::Entity& copy = Engine::Runtime::Current().Instantiate(found->second->Root());
    EngineExtensions::ReNameWithID(copy, key);
    copy.SetParent(&Holder(key).GetEntity(), true);
    OpenQueue(key);
    copy.SetActive(false);
    return &EngineExtensions::GetOrAddComponent<SpawnedObject>(copy);
}

SpawnedObject* Pool::Pop(const std::string& key, Engine::Transform* parent) {
    Engine::Ref<SpawnedObject> taken;
    auto it = _poolDict.find(key);
    if (it == _poolDict.end()) {
        OpenQueue(key);
    } else if (!it->second.empty()) {
        taken = it->second.front();
        it->second.pop_front();
    }
    SpawnedObject* instance = taken.Get();
    if (!instance) instance = Extend(key);
    if (!instance) return nullptr;
    instance->GetEntity().SetActive(true);
    Engine::Ref<Engine::Transform> under(parent);
    if (under) instance->GetEntity().SetParent(&under->GetEntity(), true);
    instance->_key = key;
    if (instance->useOnSpawn) instance->onSpawn.Invoke();
    return instance;
}

void Pool::Despawn(SpawnedObject* spawnedObject) {
    Engine::Ref<SpawnedObject> given(spawnedObject);
    if (!given) return;
    Queue& queue = OpenQueue(given->_key);
    // A second return of the same instance would hand it to two users later.
    if (std::find(queue.begin(), queue.end(), given) != queue.end()) return;
    Engine::Entity& entity = given->GetEntity();
    entity.SetActive(false);
    entity.SetParent(&Holder(given->_key).GetEntity(), true);
    if (given->useOnDeSpawn) given->onDeSpawn.Invoke();
    queue.push_back(given);
}

void Pool::Despawn(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> given(entity);
    if (!given) return;
    SpawnedObject* spawned = given->GetComponent<SpawnedObject>();
    if (!spawned) {
        spawned = given->AddComponent<SpawnedObject>();
        // The empty key is in every name, so it never names the entity's key.
        auto key = std::find_if(_keyOrder.begin(), _keyOrder.end(), [&](const std::string& k) {
            return !k.empty() && given->Name().find(k) != std::string::npos;
        });
        if (key != _keyOrder.end()) {
            spawned->_key = *key;
        } else {
            // A key of its own, opened as a pop of it would: the key is taken and onSpawn raised.
            spawned->_key = given->Name();
            OpenQueue(spawned->_key);
            if (spawned->useOnSpawn) spawned->onSpawn.Invoke();
        }
    }
    Despawn(spawned);
}

}  // namespace GameCore
