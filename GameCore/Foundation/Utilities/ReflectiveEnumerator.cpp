#include "GameCore/Foundation/Utilities/ReflectiveEnumerator.h"

#include <stdexcept>

namespace GameCore::Utils::ReflectiveEnumerator {

std::vector<const Engine::TypeInfo*> ConcreteTypesOf(const Engine::TypeInfo& base) {
    std::vector<const Engine::TypeInfo*> found;
    for (const Engine::TypeInfo* type : Engine::TypeTable::All()) {
        if (type != &base && type->create && type->IsA(base)) found.push_back(type);
    }
    return found;
}

const Engine::TypeInfo& Registered(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeTable::Find(type);
    if (!info) throw std::logic_error(std::string("type not registered: ") + type.name());
    return *info;
}

}  // namespace GameCore::Utils::ReflectiveEnumerator
