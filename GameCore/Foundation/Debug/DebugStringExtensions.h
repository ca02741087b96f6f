#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Format.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Debug/ValueText.h"

/// The text of debug lines: role colours from DebugLogSettings, listings of authored handlers.
namespace GameCore::DebugStringExtensions {

/// Names of components and types.
std::string comp(std::string_view text);
/// Names of data assets.
std::string asset(std::string_view text);
/// Event, action and method names.
std::string a(std::string_view text);
std::string err(std::string_view text);
std::string warn(std::string_view text);

/// A wired event's name in debug lines: "WiredEvent" followed by its payload's type names.
template <class... Args>
std::string WiredEventName(const Engine::WiredEvent<Args...>& /*event*/) {
    return ("WiredEvent" + ... + TypeName<Args>());
}

namespace Detail {
std::string Listing(const std::string& typeName, const std::string* argument,
                    const std::vector<Engine::WireListing>& wires);
void LogWires(const std::string& typeName, const std::string* argument,
              const std::vector<Engine::WireListing>& wires);
std::string CollectionHead(const std::string* count, const std::string& itemType);

/// The argument's text; none for a missing object, which the lines leave out.
template <class Argument>
std::optional<std::string> ArgumentText(const Argument& argument) {
    if constexpr (std::is_pointer_v<Argument>) {
        if (!argument) return std::nullopt;
    }
    return PayloadText(argument);
}
}  // namespace Detail

/// The head line and one line per handler bound in data; handlers added by code are not shown.
template <class... Args>
std::string Log(const Engine::WiredEvent<Args...>& event) {
    return Detail::Listing(WiredEventName(event), nullptr, event.Listing());
}
template <class... Args, class Argument>
std::string Log(const Engine::WiredEvent<Args...>& event, const Argument& argument) {
    const std::optional<std::string> text = Detail::ArgumentText(argument);
    return Detail::Listing(WiredEventName(event), text ? &*text : nullptr, event.Listing());
}

/// With `debug`, writes a line per handler bound in data, with the handler's target as context.
template <class... Args>
const Engine::WiredEvent<Args...>& LogRet(const Engine::WiredEvent<Args...>& event, bool debug) {
    if (debug) Detail::LogWires(WiredEventName(event), nullptr, event.Listing());
    return event;
}
template <class... Args, class Argument>
const Engine::WiredEvent<Args...>& LogRet(const Engine::WiredEvent<Args...>& event, bool debug,
                                          const Argument& argument) {
    if (!debug) return event;
    const std::optional<std::string> text = Detail::ArgumentText(argument);
    Detail::LogWires(WiredEventName(event), text ? &*text : nullptr, event.Listing());
    return event;
}

/// "3 items Int\n------\n" and then each selected item in `format`, followed by `separator`. A
/// missing collection gives "Null items ...". With `showInConsole` the text is also logged.
template <class T, class Selector>
std::string Log(const std::vector<T>* collection, Selector selector, bool showInConsole,
                std::string_view format, std::string_view separator) {
    const std::string count = collection ? std::to_string(collection->size()) : std::string();
    std::string text = Detail::CollectionHead(collection ? &count : nullptr, TypeName<T>());
    const std::string pattern = std::string(format) + std::string(separator);
    for (size_t i = 0; collection && i < collection->size(); ++i) {
        const auto& selected = selector((*collection)[i]);
        if constexpr (Engine::Formattable<decltype(selected)>) {
            Engine::FormatTo(text, pattern, selected);
        } else {
            Engine::FormatTo(text, pattern, PayloadText(selected));
        }
    }
    if (showInConsole) Engine::Log::Info(text);
    return text;
}
template <class T>
std::string Log(const std::vector<T>* collection, bool showInConsole) {
    return Log(
        collection, [](const T& item) -> const T& { return item; }, showInConsole, "{0}", "\n");
}

/// The colour's hexadecimal digits written in that colour.
std::string Log(const Engine::Color& color, bool useAlpha);
/// "Name (Type)[2]" (or "Type[2]" without `useType`): the component and its place on its entity.
std::string Log(const Engine::Component* component, bool useType);
/// The asset's text (or its type's name without `useType`); empty for a missing asset.
std::string Log(const Engine::Asset* asset, bool useType);
/// The callback's text, or "null" in the error colour for a missing one.
std::string Log(const Engine::Callback<>* callback);
std::string Log(const Engine::Callback<double, std::string>* callback);

}  // namespace GameCore::DebugStringExtensions
