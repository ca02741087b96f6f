#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Data/DataNode.h"

namespace Engine {

class AssetDatabase;
class Entity;
class Object;

/// What reading one batch of data files shares: the faults found so far and the work left for when
/// every object exists (references and wires may point anywhere, in circles too).
class LoadContext {
public:
    explicit LoadContext(AssetDatabase* assets) : _assets(assets) {}

    void Error(const DataNode& where, std::string_view message);
    void Error(std::string message) { _errors.push_back(std::move(message)); }
    const std::vector<std::string>& Errors() const { return _errors; }
    bool Failed() const { return !_errors.empty(); }

    /// Parses a data file; keys written twice become faults of this batch.
    DataNode Parse(std::string_view text, const std::string& file);

    /// Runs once all objects of the batch exist.
    void Defer(std::function<void()> work) { _deferred.push_back(std::move(work)); }
    void RunDeferred();

    /// The entity whose components are being read; relative paths start here. Null inside assets.
    Entity* CurrentEntity() const { return _entity; }
    void SetCurrentEntity(Entity* entity) { _entity = entity; }
    /// The root that "/Path" starts from.
    Entity* Root() const { return _root; }
    void SetRoot(Entity* root) { _root = root; }
    AssetDatabase* Assets() const { return _assets; }

    /// Finds what a reference text names: "$Asset/Path", "$Asset/Path/Name", an entity path, or
    /// "path:Type" for a component. `accepts` says whether an object has the wanted type; for an
    /// entity path whose entity is not accepted, the first accepted component of it is taken.
    /// Reports the fault and returns null when nothing fits.
    Object* Resolve(const DataNode& where, std::string_view text, Entity* from,
                    const std::function<bool(const Object&)>& accepts, std::string_view wanted);

private:
    AssetDatabase* _assets;
    Entity* _entity = nullptr;
    Entity* _root = nullptr;
    std::vector<std::string> _errors;
    std::vector<std::function<void()>> _deferred;
};

/// During a template copy: the objects of the template and their copies.
class RefRemap {
public:
    void Add(const Object& from, Object& to);
    Object* Find(const Object* from) const;

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace Engine
