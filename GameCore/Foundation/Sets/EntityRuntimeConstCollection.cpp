/*
 * Keeps a shared list of entities that can be switched on or off together. The setter component
 * enters its own entity on waking and takes it out on destruction, so an inactive entity stays
 * reachable through the list.
 */
#include "GameCore/Foundation/Sets/EntityRuntimeConstCollection.h"

#include <algorithm>

#include "Engine/Core/Entity.h"

namespace GameCore {

void EntityRuntimeConstCollection::Describe(Engine::Type<EntityRuntimeConstCollection>& type) {
    type.Field("_objects", &EntityRuntimeConstCollection::_objects)
        .Property("Objects", &EntityRuntimeConstCollection::Objects,
                  &EntityRuntimeConstCollection::SetObjects)
        .Operation("Add", &EntityRuntimeConstCollection::Add)
        .Operation("Remove", &EntityRuntimeConstCollection::Remove)
        .Operation("SetActive", &EntityRuntimeConstCollection::SetActive);
}

void EntityRuntimeConstCollection::Add(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> ref(entity);
    // A null entity or one already listed is ignored, so adding twice still needs one Remove.
    if (ref && std::find(_objects.begin(), _objects.end(), ref) == _objects.end()) _objects.push_back(ref);
}

void EntityRuntimeConstCollection::Remove(Engine::Entity* entity) {
    auto it = std::find(_objects.begin(), _objects.end(), Engine::Ref<Engine::Entity>(entity));
    if (it != _objects.end()) _objects.erase(it);
}

// Over a copy: activating a member may wake components that change the collection.
void EntityRuntimeConstCollection::SetActive(bool active) {
    // If waking A adds C, C is listed but not touched by this call.
    std::vector<Engine::Ref<Engine::Entity>> members = _objects;
    for (const auto& member : members) {
        // Tested at each step, because switching an earlier member may have destroyed this one.
        if (member) member->SetActive(active);
    }
}

void EntityRuntimeConstCollectionSetter::Describe(Engine::Type<EntityRuntimeConstCollectionSetter>& type) {
    type.Field("_collection", &EntityRuntimeConstCollectionSetter::_collection);
}

void EntityRuntimeConstCollectionSetter::Woken() {
    _collection->Add(&GetEntity());
}

void EntityRuntimeConstCollectionSetter::Destroyed() {
    _collection->Remove(&GetEntity());
}

}  // namespace GameCore
