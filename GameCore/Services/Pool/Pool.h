#pragma once
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Pool/PoolSettingsData.h"
#include "GameCore/Services/Pool/SpawnedObject.h"

namespace GameCore {

/// The argument of the wired Pop: a key and the parent to pop under.
struct PoolData {
    static void Describe(Engine::Type<PoolData>& type);

    std::string Key;
    Engine::Ref<Engine::Transform> parent;
};

/// The scene's keyed object pool. An instance is either idle (inactive, under its key's holder,
/// once in its key's queue) or handed out (active, anywhere, in no queue). Idle instances are
/// reused first in, first out, and live as long as the pool's entity.
class Pool : public Engine::Component {
public:
    using Queue = std::deque<Engine::Ref<SpawnedObject>>;

    static void Describe(Engine::Type<Pool>& type);

    void FirstFrame() override { Init(); }

    /// An idle instance of the key, or a new one; null when the key has no template. Under
    /// `parent` (keeping its world pose) when one is given, else under its holder.
    SpawnedObject* Pop(const std::string& key, Engine::Transform* parent);
    template <class T>
    T* Pop(const std::string& key, Engine::Transform* parent) {
        SpawnedObject* spawned = Pop(key, parent);
        return spawned ? spawned->GetEntity().GetComponent<T>() : nullptr;
    }
    void Pop(PoolData data) { Pop(data.Key, data.parent.Get()); }
    /// A new instance in the idle state but in no queue; null when the key has no template.
    SpawnedObject* Extend(const std::string& key);
    /// Makes a handed-out instance idle. One that is idle already is left as it is.
    void Despawn(SpawnedObject* spawnedObject);
    /// Takes in any entity, giving it a SpawnedObject and the first key its name contains (or a
    /// key of its own name) when it has none.
    void Despawn(Engine::Entity* entity);
    /// New holders, then the start counts of every key.
    void Init();

    const std::vector<PoolSetteings>& Settings() const { return data->Settings; }
    const std::unordered_map<std::string, Engine::Ref<Engine::Transform>>& Parents();
    /// Idle instances by key; a destroyed one stays until a pop drops it.
    const std::unordered_map<std::string, Queue>& PoolDict() const { return _poolDict; }

private:
    void BuildHolders();
    Engine::Transform& Holder(const std::string& key);
    Queue& OpenQueue(const std::string& key);

    Engine::Ref<PoolSettingsData> data;
    std::unordered_map<std::string, Queue> _poolDict;
    std::vector<std::string> _keyOrder;  // PoolDict's keys in the order they came
    std::optional<std::unordered_map<std::string, Engine::Ref<Engine::Transform>>> _parents;
};

}  // namespace GameCore
