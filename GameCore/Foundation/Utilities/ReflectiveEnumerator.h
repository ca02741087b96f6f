#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Types/TypeTable.h"

// "Every concrete subclass of T" is every registered type that is a T and can be made with no
// arguments, in registration order; T itself is left out.
namespace GameCore::Utils::ReflectiveEnumerator {

std::vector<const Engine::TypeInfo*> ConcreteTypesOf(const Engine::TypeInfo& base);
/// Throws std::logic_error for a type the table does not know.
const Engine::TypeInfo& Registered(std::type_index type);

/// One new instance of each. T must be registered.
template <class T>
std::vector<std::unique_ptr<T>> GetEnumerableOfType() {
    std::vector<std::unique_ptr<T>> made;
    for (const Engine::TypeInfo* type : ConcreteTypesOf(Registered(typeid(T)))) {
        std::unique_ptr<Engine::Object> object = type->create();
        if (T* typed = dynamic_cast<T*>(object.get())) {
            object.release();
            made.emplace_back(typed);
        }
    }
    return made;
}

template <class T>
std::vector<std::string> GetNames() {
    std::vector<std::string> names;
    for (const Engine::TypeInfo* type : ConcreteTypesOf(Registered(typeid(T))))
        names.push_back(type->name);
    return names;
}

}  // namespace GameCore::Utils::ReflectiveEnumerator
