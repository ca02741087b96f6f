#include "GameCore/Foundation/Debug/ValueText.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/TypeTable.h"

namespace GameCore {

std::string DescribedTypeName(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeTable::Find(type);
    return info ? info->simpleName : "Object";
}

std::string ObjectText(const Engine::Object* object) {
    if (!object) return "null";
    auto* component = dynamic_cast<const Engine::Component*>(object);
    const std::string& name = component ? component->GetEntity().Name() : object->Name();
    const Engine::TypeInfo* type = object->GetType();
    return name + " (" + (type ? type->simpleName : "Object") + ")";
}

}  // namespace GameCore
