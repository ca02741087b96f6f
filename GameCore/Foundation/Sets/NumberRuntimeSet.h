#pragma once
#include <charconv>
#include <string>
#include <vector>

#include "Engine/Services/Share.h"
#include "Engine/Values/Culture.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore {

/// A set of numbers, which also serves as an authored table indexed by level. `separators` are the
/// characters that split a pasted list of numbers.
template <class T>
class NumberRuntimeSet : public RuntimeSet<T> {
public:
    static void Describe(Engine::Type<NumberRuntimeSet>& type) {
        RuntimeSet<T>::DescribeSet(type);
        type.Field("separators", &NumberRuntimeSet::separators)
            .Operation("PasteValues", &NumberRuntimeSet::PasteValues);
    }

    /// Authoring: reads the numbers on the clipboard. A float set adds them (announced, no
    /// duplicates); an integer set logs the parts and appends them as they are. A full stop is a
    /// separator, so 1.5 pastes as 1 and 5.
    void PasteValues() {
        EngineExtensions::Save(*this);
        std::vector<std::string> parts = Split(Engine::Share::Clipboard());
        if constexpr (std::is_integral_v<T>) DebugStringExtensions::Log(&parts, true);
        for (const std::string& part : parts) {
            T number{};
            if (!Parse(part, number)) continue;
            if constexpr (std::is_integral_v<T>) {
                this->AppendUnannounced(number);
            } else {
                this->Add(number);
            }
        }
        EngineExtensions::Save(*this);
    }

    std::string separators = std::is_integral_v<T> ? "\n\t\r,.:;" : "\n\t,.:;";

private:
    std::vector<std::string> Split(const std::string& text) const {
        std::vector<std::string> parts;
        std::string part;
        for (char c : text + separators.substr(0, 1)) {
            if (separators.find(c) == std::string::npos) {
                part += c;
            } else if (!part.empty()) {
                parts.push_back(std::move(part));
                part.clear();
            }
        }
        if (!part.empty()) parts.push_back(part);
        return parts;
    }

    // The whole part must be a number, written with the current culture's decimal mark; white space
    // around it and a plus sign before it are allowed, as in a typed number.
    static bool Parse(std::string text, T& number) {
        const char* const white = " \t\n\v\f\r";
        const size_t first = text.find_first_not_of(white);
        if (first == std::string::npos) return false;
        text = text.substr(first, text.find_last_not_of(white) - first + 1);
        if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.erase(0, 1);
        const std::string_view mark = Engine::Culture::Current().DecimalSeparator();
        if (mark != "." && text.find('.') != std::string::npos) return false;
        if (size_t at = text.find(mark); mark != "." && at != std::string::npos)
            text.replace(at, mark.size(), ".");
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end;
    }
};

using IntRuntimeSet = NumberRuntimeSet<int>;
using FloatRuntimeSet = NumberRuntimeSet<float>;

}  // namespace GameCore
