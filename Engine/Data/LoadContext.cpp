/*
 * Gathers faults and postponed work while a batch of data is read, then turns reference texts into
 * objects. Codecs queue their lookups with Defer, RunDeferred runs them, and each calls Resolve,
 * which returns an accepted object or null. Faults pile up in a list and do not stop the load, so
 * callers have to check Failed or Errors afterwards. RefRemap stands apart as a plain lookup from
 * an object to its copy.
 */
#include "Engine/Data/LoadContext.h"

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Loading/AssetDatabase.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {

void LoadContext::Error(const DataNode& where, std::string_view message) {
    _errors.push_back(where.Where() + ": " + std::string(message));
}

DataNode LoadContext::Parse(std::string_view text, const std::string& file) {
    // Keys written twice go into the batch's fault list, but a syntax error still leaves as a
    // thrown DataError.
    return DataNode::Parse(text, file, &_errors);
}

void LoadContext::RunDeferred() {
    // Work may defer more work (an asset file loaded on the way); run until none is left.
    while (!_deferred.empty()) {
        // The batch is moved out first because work may call Defer, and growing the list while
        // looping over it would invalidate the loop.
        std::vector<std::function<void()>> batch = std::move(_deferred);
        _deferred.clear();
        for (auto& work : batch)
            work();
    }
}

Object* LoadContext::Resolve(const DataNode& where, std::string_view text, Entity* from,
                             const std::function<bool(const Object&)>& accepts, std::string_view wanted) {
    if (text.starts_with('$')) {
        if (!_assets) {
            Error(where, "no assets can be named here");
            return nullptr;
        }
        // Passing this context on lets an asset that is loaded during the search add its faults
        // and deferred work to the same batch.
        Asset* asset = _assets->Find(text.substr(1), *this, &where);
        if (!asset) return nullptr;
        if (accepts(*asset)) return asset;
        const TypeInfo* type = asset->GetType();
        Error(where, "'" + std::string(text) + "' is a " + (type ? type->name : std::string("asset")) +
                         ", not a " + std::string(wanted));
        return nullptr;
    }
    if (!from) {
        Error(where, "'" + std::string(text) + "': only a scene or template entity can refer to entities");
        return nullptr;
    }
    // Splits at the last colon: "../Well:Bucket" gives the path "../Well" and the type "Bucket".
    // With ":Bucket" the path is empty and is looked up as ".", the starting entity.
    size_t colon = text.rfind(':');
    std::string_view path = colon == std::string_view::npos ? text : text.substr(0, colon);
    Entity* entity = from->Find(path.empty() ? "." : path);
    if (!entity) {
        Error(where, "no entity at '" + std::string(path) + "' from " + from->Path());
        return nullptr;
    }
    if (colon != std::string_view::npos) {
        std::string whyNot;
        const TypeInfo* type = TypeTable::FindByName(text.substr(colon + 1), &whyNot);
        if (!type) {
            Error(where, whyNot);
            return nullptr;
        }
        for (const auto& component : entity->Components()) {
            const TypeInfo* t = component->GetType();
            // A component must match both the type named in the text and the type the reference
            // wants; the first that does is taken.
            if (t && t->IsA(*type) && accepts(*component)) return component.get();
        }
        Error(where, entity->Path() + " has no " + type->name + " that is a " + std::string(wanted));
        return nullptr;
    }
    if (accepts(*entity)) return entity;
    // Reached only when the text names no type and the entity itself does not fit, so the order of
    // the components decides which one is taken.
    for (const auto& component : entity->Components()) {
        if (accepts(*component)) return component.get();
    }
    Error(where, entity->Path() + " has no " + std::string(wanted));
    return nullptr;
}

void RefRemap::Add(const Object& from, Object& to) {
    // Adding the same original again replaces its earlier copy.
    _map[&from] = &to;
}

Object* RefRemap::Find(const Object* from) const {
    auto it = _map.find(from);
    return it == _map.end() ? nullptr : it->second;
}

}  // namespace Engine
