#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Render/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

// Random picks, hierarchy queries, log texts and the bool encoding of the stored settings.
namespace GameCore::Tools {

/// A bag of nine colours (red, black, blue, cyan, gray, green, magenta, white, yellow) that lives
/// for the engine's run.
RandomStack<Engine::Color>& Colors();
/// One shared callback that does nothing.
const std::function<void()>& EmptyAction();

/// Each true when a random float in [0, 1] is at least 0.5.
bool RandomBool();
/// 1 or -1.
int RandomDir();
/// 1 or 0.
int RandomOneZero();

template <std::ranges::sized_range R>
auto RandomIn(const R& collection) {
    return SimpleExtentions::GetRandom(collection);
}

/// The declared values of an enumeration registered with Engine::Enums.
std::vector<int64_t> EnumValues(std::type_index type);
template <class T>
requires std::is_enum_v<T> T RandomEnum() {
    return static_cast<T>(SimpleExtentions::GetRandom(EnumValues(typeid(T))));
}

/// A new list of the items in random order.
template <std::ranges::sized_range R>
auto ShuffleObjects(const R& collection) {
    using T = std::ranges::range_value_t<R>;
    std::vector<T> working(std::ranges::begin(collection), std::ranges::end(collection));
    std::vector<T> result;
    result.reserve(working.size());
    for (size_t i = 0, count = working.size(); i < count; ++i) {
        T item = working[SimpleExtentions::RandomIndex(working.size())];
        result.push_back(item);
        working.erase(std::find(working.begin(), working.end(), item));
    }
    return result;
}

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

/// The direct children, active or not, in hierarchy order.
std::vector<Engine::Transform*> GetChilds(Engine::Transform& transform);
/// The active descendants, depth first, the transform itself excluded.
std::vector<Engine::Transform*> GetAllChilds(Engine::Transform& transform);
std::vector<Engine::Entity*> GetAllChilds(Engine::Entity& entity);

/// Calls the action after timeDelay seconds of scaled time, as a routine of the host component.
Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action);
/// Waits timeDelay seconds of scaled time (a time scale of 0 holds it), then calls the action.
Engine::Routine DelayRoutine(float timeDelay, std::function<void()> action);

/// A new picture of the sprite's part of its picture, its size rounded up to whole pixels.
Engine::Image GetTextureFromSprite(Engine::Sprite& sprite);

/// The text in a colour tag whose colour stands between double quotation marks.
std::string LogTextInColor(std::string_view text, const Engine::Color& color);
/// Destroys at the end of the frame.
void Destroy(Engine::Object& object);
/// One plain log line of several collections side by side, a row per index; when their lengths
/// differ, a line saying so instead.
void LogCollections(const std::vector<std::vector<std::string>>& collections);
/// A space before every capital, so a leading capital gets a leading space.
std::string AddSpace(std::string_view mystring);

/// The collection listing of the debug lines (null: missing), each item mapped by `selector` and
/// written with Format + separator, the item as argument 0 and `ps` after it. Logs nothing.
template <class T, class Selector, Engine::Formattable... Ps>
std::string LogCollection(const std::vector<T>* collection, Selector selector, std::string_view Format,
                          std::string_view separator, const Ps&... ps) {
    const std::string count = collection ? std::to_string(collection->size()) : std::string();
    std::string text =
        DebugStringExtensions::Detail::CollectionHead(collection ? &count : nullptr, TypeName<T>());
    if (!collection) return text;
    const std::string pattern = std::string(Format) + std::string(separator);
    for (const T& item : *collection)
        Engine::FormatTo(text, pattern, selector(item), ps...);
    return text;
}
template <class T>
std::string LogCollection(const std::vector<T>* collection) {
    return LogCollection(
        collection, [](const T& item) { return item; }, "{0}", "\n");
}

/// Writes "#" and the colour's digits as a plain log line.
void LogColor(const Engine::Color& color, bool useAlpha);

/// Stored as integer 1 or 0; only 1 reads back as true.
void SetBool(std::string_view HashKey, bool value);
bool GetBool(std::string_view HashKey, bool deafultValue);

/// Editor bookkeeping: nothing to do in our build.
inline void SetDirty(Engine::Object&) {}
inline void SaveAssets() {}

}  // namespace GameCore::Tools
