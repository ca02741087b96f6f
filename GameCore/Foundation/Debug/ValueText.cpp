/*
 * Builds the names that debug lines show for types, objects and collisions. A null pointer reads
 * "null" and a type without a description reads "Object", so incomplete data still gives a line.
 */
#include "GameCore/Foundation/Debug/ValueText.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/TypeTable.h"

namespace GameCore {

std::string DescribedTypeName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeTable::Find(type);
    return info ? info->simpleName : "Object";
}

std::string ObjectName(const Engine::Object& object) {
    auto* component = dynamic_cast<const Engine::Component*>(&object);
    return component ? component->GetEntity().Name() : object.Name();
}

// A Lever component on an entity named Door gives "Door (Lever)": the name is the entity's, the
// type the component's own.
std::string ObjectText(const Engine::Object* object) {
    if (!object) return "null";
    const Engine::TypeInfo* type = object->GetType();
    return ObjectName(*object) + " (" + (type ? type->simpleName : "Object") + ")";
}

std::string PayloadText(const Engine::Collision* collision) {
    if (!collision) return "null";
    return "Collision with " + collision->GetEntity().Name();
}

}  // namespace GameCore
