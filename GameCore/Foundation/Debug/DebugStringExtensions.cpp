/*
 * Builds the coloured text of debug lines. The role functions read their colour from the shared
 * DebugLogSettings instance on every call, and the listings and Log overloads put their lines
 * together from those coloured pieces. Here only LogWires writes to the engine log; the listings
 * and Log overloads return their text.
 */
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Debug/DebugLogSettings.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::DebugStringExtensions {
namespace {

const DebugLogSettings& settings() {
    return DebugLogSettings::instance();
}

// A null object fails all three casts, since dynamic_cast of null gives null, so a wire without a
// target logs with an empty context.
std::string logContext(const Engine::Object* object) {
    if (auto* component = dynamic_cast<const Engine::Component*>(object)) return component->Path();
    if (auto* entity = dynamic_cast<const Engine::Entity*>(object)) return entity->Path();
    if (auto* asset = dynamic_cast<const Engine::Asset*>(object)) return asset->Path();
    return {};
}

std::string targetName(const Engine::WireListing& wire) {
    const Engine::Object* target = wire.target.GetObject();
    return target ? ObjectName(*target) : "null";
}

template <class... Args>
std::string callbackText(const Engine::Callback<Args...>* callback, std::string_view name) {
    if (!callback) return err("null");
    return a(Engine::Format("{0} with {1} handlers", name, callback->Count()));
}

}  // namespace

std::string comp(std::string_view text) {
    return StringExtensions::ToColor(text, settings().ComponentColor);
}

std::string asset(std::string_view text) {
    return StringExtensions::ToColor(text, settings().AssetColor);
}

std::string a(std::string_view text) {
    return StringExtensions::ToColor(text, settings().ActionColor);
}

std::string err(std::string_view text) {
    return StringExtensions::ToColor(text, settings().ErrorColor);
}

std::string warn(std::string_view text) {
    return StringExtensions::ToColor(text, settings().WarningColor);
}

namespace Detail {

// The argument is a pointer so that null can mean there is none to show. Without colours,
// "WiredEventInt" with argument 5 and one wire reads "WiredEventInt:5", then "Door: Lever.Open" on
// the next line.
std::string Listing(const std::string& typeName, const std::string* argument,
                    const std::vector<Engine::WireListing>& wires) {
    std::string text = a(typeName) + ":" + (argument ? StringExtensions::red(*argument) : "") + "\n";
    for (const Engine::WireListing& wire : wires) {
        text += StringExtensions::black(targetName(wire)) + ": " + comp(wire.targetType) + "." +
                a(wire.method) + " \n";
    }
    return text;
}

void LogWires(const std::string& typeName, const std::string* argument,
              const std::vector<Engine::WireListing>& wires) {
    std::string shortName = typeName;
    // Strips the prefix WiredEventName puts before the payload types: "WiredEventInt" leaves "Int"
    // and the line starts "WiredEventInt<Int>", while an event without payload starts
    // "WiredEvent<>". Each pass shortens the name, so the loop ends.
    for (size_t at = shortName.find("WiredEvent"); at != std::string::npos; at = shortName.find("WiredEvent"))
        shortName.erase(at, std::string_view("WiredEvent").size());
    const std::string argumentText = argument ? StringExtensions::red(*argument) : "";
    for (const Engine::WireListing& wire : wires) {
        Engine::Log::Info(a(typeName + "<" + shortName + ">") + " : " + comp(targetName(wire)) + "." +
                              StringExtensions::black(wire.targetType) + "." + a(wire.method) + "(" +
                              argumentText + ")",
                          logContext(wire.target.GetObject()));
    }
}

// A null count marks a missing collection and gives "Null items Int", while an empty collection
// gives "0 items Int".
std::string CollectionHead(const std::string* count, const std::string& itemType) {
    return (count ? *count : "Null") + Engine::Format(" items {0}\n------\n", itemType);
}

}  // namespace Detail

std::string Log(const Engine::Color& color, bool useAlpha) {
    // The flag changes only the digits shown; ToColor gets the whole colour either way.
    return StringExtensions::ToColor(useAlpha ? Engine::ToHtmlRGBA(color) : Engine::ToHtmlRGB(color), color);
}

std::string Log(const Engine::Component* component, bool useType) {
    if (!component) return {};
    const auto& all = component->GetEntity().Components();
    size_t index = 0;
    // Matches by address, so two components of one type on the same entity get different numbers.
    // Counting starts at zero: the third component shows [2].
    while (index < all.size() && all[index].get() != component)
        ++index;
    // typeid on the dereferenced pointer gives the object's actual class, not Component.
    const std::string text = useType ? ObjectText(component) : DescribedTypeName(typeid(*component));
    return Engine::Format("{0}[{1}]", comp(text), index);
}

std::string Log(const Engine::Asset* asset, bool useType) {
    if (!asset) return {};
    // The qualified name is needed because the parameter hides the function asset.
    return useType ? DebugStringExtensions::asset(ObjectText(asset))
                   : comp(DescribedTypeName(typeid(*asset)));
}

std::string Log(const Engine::Callback<>* callback) {
    return callbackText(callback, "Callback");
}

std::string Log(const Engine::Callback<double, std::string>* callback) {
    return callbackText(callback, "Callback<Double, String>");
}

}  // namespace GameCore::DebugStringExtensions
