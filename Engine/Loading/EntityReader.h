#pragma once
#include <memory>

#include "Engine/Data/DataNode.h"
#include "Engine/Data/LoadContext.h"

namespace Engine {

class Component;
class Entity;
class Object;
class Scene;
class TypeInfo;

/// Reads entities, components and single objects from data. Entities are built in a scene that is
/// not live yet, so nothing wakes before the whole batch is read and resolved.
namespace EntityReader {

/// `entities:` of a scene, or `children:` of an entity.
void ReadEntities(const DataNode& list, Scene& scene, Entity* parent, LoadContext& context);
Entity* ReadEntity(const DataNode& node, Scene& scene, Entity* parent, LoadContext& context);

/// Reads `{field: value, ...}` into an object of a described type; unknown fields are faults.
void ReadFields(const TypeInfo& type, void* object, const DataNode& fields, LoadContext& context);

/// Reads `TypeName: {fields}` and makes the object; `kindWanted` says what may stand there.
std::unique_ptr<Object> ReadObject(const DataNode& node, int kindWanted, LoadContext& context);

}  // namespace EntityReader
}  // namespace Engine
