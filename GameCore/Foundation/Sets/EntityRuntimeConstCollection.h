#pragma once
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// A list of scene entities that keeps its members while they are inactive, so they can be
/// activated again through it. No events.
class EntityRuntimeConstCollection : public Engine::Asset {
public:
    static void Describe(Engine::Type<EntityRuntimeConstCollection>& type);

    const std::vector<Engine::Ref<Engine::Entity>>& Objects() const { return _objects; }
    void SetObjects(std::vector<Engine::Ref<Engine::Entity>> objects) { _objects = std::move(objects); }

    void Add(Engine::Entity* entity);
    void Remove(Engine::Entity* entity);
    /// Every live member, in list order.
    void SetActive(bool active);

private:
    std::vector<Engine::Ref<Engine::Entity>> _objects;
};

/// Adds its entity to a collection when the entity wakes and removes it when it is destroyed;
/// deactivation does not touch membership.
class EntityRuntimeConstCollectionSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<EntityRuntimeConstCollectionSetter>& type);

    void Woken() override;
    void Destroyed() override;

private:
    Engine::Ref<EntityRuntimeConstCollection> _collection;
};

}  // namespace GameCore
