#pragma once
#include <string>
#include <string_view>

#include "Engine/Json/Json.h"
#include "Engine/Json/ValueJson.h"

namespace GameCore {

/// The stored JSON text of an engine value ({"x":..} for vectors, {"r":..} for colours).
template <class T>
std::string JsonText(const T& value) {
    return Engine::ToJson(value).Dump();
}

/// Throws Engine::JsonError when the text is no JSON or lacks the value's members.
template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    if (!Engine::FromJson(Engine::Json::Parse(text), value))
        throw Engine::JsonError("'" + std::string(text) + "' does not hold the expected members");
    return value;
}

}  // namespace GameCore
