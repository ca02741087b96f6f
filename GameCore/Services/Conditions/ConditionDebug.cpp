#include "GameCore/Services/Conditions/ConditionDebug.h"

#include "Engine/Values/Format.h"

namespace GameCore::ConditionDebug {

std::string Verdict(bool value, std::string_view yes, std::string_view no) {
    return value ? DebugStringExtensions::Detail::Colored(yes, Engine::Color::Green)
                 : DebugStringExtensions::Detail::Colored(no, Engine::Color::Red);
}

std::string Comparison(std::string_view comparedWith, bool result, std::string_view value) {
    return Engine::Format("Variable {0} is {1} value {2}\n", DebugStringExtensions::asset(comparedWith),
                          Verdict(result, "Equals", "NOT Equals"), value);
}

}  // namespace GameCore::ConditionDebug
