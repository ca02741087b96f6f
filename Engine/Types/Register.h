#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Adds a type to the table under its data name ("GameCore.BoolVariable") and lets its Describe
/// list the fields and operations. Call once per type, bases before the types that build on them.
template <class T>
TypeInfo& Register(std::string name) {
    TypeInfo info;
    info.simpleName = name.substr(name.rfind('.') + 1);
    info.name = std::move(name);
    info.type = typeid(T);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeKind::Component;
        // &T::Hook names Component's own function unless T or a base between overrides it.
        if constexpr (!std::is_same_v<decltype(&T::FirstFrame), void (Component::*)()>)
            info.hooks |= HookFirstFrame;
        if constexpr (!std::is_same_v<decltype(&T::EveryFrame), void (Component::*)()>)
            info.hooks |= HookEveryFrame;
        if constexpr (!std::is_same_v<decltype(&T::LateFrame), void (Component::*)()>)
            info.hooks |= HookLateFrame;
        if constexpr (!std::is_same_v<decltype(&T::PhysicsStep), void (Component::*)()>) {
            info.hooks |= HookPhysicsStep;
        }
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info.kind = TypeKind::Asset;
    } else if constexpr (std::is_base_of_v<Entity, T>) {
        info.kind = TypeKind::Entity;
    } else {
        info.kind = TypeKind::Plain;
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        info.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
        if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
            info.clone = [](const Object& original) {
                return std::unique_ptr<Object>(std::make_unique<T>(static_cast<const T&>(original)));
            };
        }
    }
    TypeInfo& stored = TypeTable::Add(std::move(info));
    if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
        Type<T> type(stored);
        T::Describe(type);
    }
    return stored;
}

/// The engine's own types that data files name: Entity, Transform.
void RegisterEngineTypes();

}  // namespace Engine
