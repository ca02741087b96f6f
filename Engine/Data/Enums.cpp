/*
 * Keeps one table from C++ enum type to its name and its declared values, through which enum
 * values are turned into text and back. An enumeration has to be added before it can be parsed;
 * asking about an unknown one gives a fallback or a failure, not an exception.
 */
#include "Engine/Data/Enums.h"

#include <unordered_map>

namespace Engine {
namespace {

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int64_t>> values;
};

// Created on first use, so Add works even when called during the start-up of static objects in
// other files.
std::unordered_map<std::type_index, EnumInfo>& enums() {
    static std::unordered_map<std::type_index, EnumInfo> table;
    return table;
}

}  // namespace

void Enums::Add(std::type_index type, std::string name, std::vector<std::pair<std::string, int64_t>> values) {
    // Adding the same type again replaces its earlier name and values.
    enums()[type] = EnumInfo{std::move(name), std::move(values)};
}

bool Enums::Parse(std::type_index type, std::string_view text, int64_t& value, std::string* whyNot) {
    auto it = enums().find(type);
    if (it == enums().end()) {
        if (whyNot) *whyNot = "this enumeration cannot be written in data files";
        return false;
    }
    for (const auto& [name, number] : it->second.values) {
        if (name == text) {
            value = number;
            return true;
        }
    }
    // The message lists the names in declared order, such as "'Rad' is no Colour; expected one of:
    // Red Green".
    if (whyNot) {
        *whyNot = "'" + std::string(text) + "' is no " + it->second.name + "; expected one of:";
        for (const auto& [name, number] : it->second.values)
            *whyNot += " " + name;
    }
    return false;
}

std::string Enums::Text(std::type_index type, int64_t value) {
    auto it = enums().find(type);
    if (it != enums().end()) {
        for (const auto& [name, number] : it->second.values) {
            // If two names share a number, the first one declared is written, so the second reads
            // in but does not come back out.
            if (number == value) return name;
        }
    }
    // A number without a declared name is written as its digits.
    return std::to_string(value);
}

std::string Enums::NameOf(std::type_index type) {
    auto it = enums().find(type);
    return it == enums().end() ? "enumeration" : it->second.name;
}

std::vector<int64_t> Enums::Values(std::type_index type) {
    std::vector<int64_t> values;
    auto it = enums().find(type);
    if (it != enums().end()) {
        for (const auto& [name, number] : it->second.values)
            values.push_back(number);
    }
    return values;
}

}  // namespace Engine
