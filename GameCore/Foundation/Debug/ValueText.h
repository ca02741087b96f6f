#pragma once
#include <string>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/DateTime.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "Engine/Values/TimeSpan.h"

namespace GameCore {

/// An object's name; a component goes by its entity's.
std::string ObjectName(const Engine::Object& object);
/// An engine object as debug lines show it: "Name (Type)", a component by its entity's name, or "null".
std::string ObjectText(const Engine::Object* object);
/// The simple name of a described type, or "Object" for one the type table does not know.
std::string DescribedTypeName(std::type_index type);

// The text of an event's payload in debug lines. Game types add overloads beside themselves.
inline std::string PayloadText(const std::string& text) {
    return text;
}
inline std::string PayloadText(const Engine::Object* object) {
    return ObjectText(object);
}
/// "Collision with PATH".
std::string PayloadText(const Engine::Collision* collision);
template <class T>
requires Engine::Formattable<T> std::string PayloadText(const T& value) {
    return Engine::FormatValue(value);
}

/// The short name of a value type in debug lines ("Int", "Vector2", "Entity").
template <class T>
std::string TypeName() {
    using V = std::remove_cvref_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_same_v<V, bool>) {
        return "Bool";
    } else if constexpr (std::is_same_v<V, int>) {
        return "Int";
    } else if constexpr (std::is_same_v<V, float>) {
        return "Float";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<V, Engine::Vector2>) {
        return "Vector2";
    } else if constexpr (std::is_same_v<V, Engine::Vector3>) {
        return "Vector3";
    } else if constexpr (std::is_same_v<V, Engine::Vector4>) {
        return "Vector4";
    } else if constexpr (std::is_same_v<V, Engine::Quaternion>) {
        return "Quaternion";
    } else if constexpr (std::is_same_v<V, Engine::Color>) {
        return "Color";
    } else if constexpr (std::is_same_v<V, Engine::DateTime>) {
        return "DateTime";
    } else if constexpr (std::is_same_v<V, Engine::TimeSpan>) {
        return "TimeSpan";
    } else {
        return DescribedTypeName(typeid(V));
    }
}

}  // namespace GameCore
