#pragma once
#include <string>
#include <string_view>

#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

// Pieces of the debug lines the conditions write when their `debug` flag is set.
namespace GameCore::ConditionDebug {

/// `yes` in green when `value` holds, otherwise `no` in red.
std::string Verdict(bool value, std::string_view yes, std::string_view no);

/// "Variable {0} is {1} value {2}\n": what the value was compared with (in the asset colour),
/// "Equals" or "NOT Equals", and the value.
std::string Comparison(std::string_view comparedWith, bool result, std::string_view value);

/// The raised event's authored handlers, as appended after it ran.
inline std::string Raised(const Engine::WiredEvent<>& event) {
    return DebugStringExtensions::Log(event) + " \n";
}

}  // namespace GameCore::ConditionDebug
