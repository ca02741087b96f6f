#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

/// Enumerations that data files write by name.
class Enums {
public:
    template <class E>
    static void Add(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
        std::vector<std::pair<std::string, int64_t>> list;
        for (const auto& [text, value] : values)
            list.emplace_back(text, static_cast<int64_t>(value));
        Add(typeid(E), std::move(name), std::move(list));
    }
    static void Add(std::type_index type, std::string name,
                    std::vector<std::pair<std::string, int64_t>> values);
    static bool Parse(std::type_index type, std::string_view text, int64_t& value, std::string* whyNot);
    static std::string Text(std::type_index type, int64_t value);
    static std::string NameOf(std::type_index type);
    /// The declared values in their order; empty for an enumeration not added.
    static std::vector<int64_t> Values(std::type_index type);
};

}  // namespace Engine
