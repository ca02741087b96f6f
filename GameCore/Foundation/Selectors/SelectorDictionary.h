#pragma once
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Selectors/TypeData.h"
#include "GameCore/Foundation/Utilities/EmptyValue.h"

namespace GameCore {

/// Hashes a selector key; a 2D vector by its components, -0 and 0 alike, as == compares them.
template <class K>
struct KeyHash : std::hash<K> {};
template <>
struct KeyHash<Engine::Vector2> {
    size_t operator()(const Engine::Vector2& key) const {
        return std::hash<float>()(key.x + 0.0f) * 31u + std::hash<float>()(key.y + 0.0f);
    }
};

/// The dictionary of a selector, made from its authored pairs when first needed.
template <class K, class D>
class SelectorDictionary {
public:
    using Map = std::unordered_map<K, D, KeyHash<K>>;
    using Pairs = std::vector<TypeData<K, D>>;

    /// The dictionary, built from `datas` at the first call and kept.
    Map& Get(const std::function<Pairs()>& datas) {
        if (!_map) Rebuild(datas());
        return *_map;
    }
    /// Throws std::invalid_argument when a key is listed twice.
    void Rebuild(const Pairs& pairs) {
        Map map;
        for (const auto& pair : pairs)
            AddTo(map, pair.type, pair.data);
        _map = std::move(map);
    }
    /// Throws std::invalid_argument when the key is present.
    static void AddTo(Map& map, const K& key, D data) {
        if (!map.emplace(key, std::move(data)).second)
            throw std::invalid_argument("selector key twice: " + Text(key));
    }
    /// The data under the key, or the data type's empty value.
    static D Find(const Map& map, const K& key) {
        auto it = map.find(key);
        return it == map.end() ? EmptyValue<D>() : it->second;
    }
    static std::string Text(const K& key) {
        if constexpr (Engine::Formattable<K>) {
            return Engine::Format("'{0}'", key);
        } else {
            return "a key";
        }
    }

private:
    std::optional<Map> _map;
};

}  // namespace GameCore
