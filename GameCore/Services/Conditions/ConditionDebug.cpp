/*
 * Builds the coloured text fragments from which the conditions assemble their debug output.
 */
#include "GameCore/Services/Conditions/ConditionDebug.h"

#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::ConditionDebug {

std::string Verdict(bool value, std::string_view yes, std::string_view no) {
    return value ? StringExtensions::green(yes) : StringExtensions::red(no);
}

// Comparing with "5" when "3" arrives reads "Variable 5 is NOT Equals value 3", the verdict in
// red.
std::string Comparison(std::string_view comparedWith, bool result, std::string_view value) {
    return Engine::Format("Variable {0} is {1} value {2}\n", DebugStringExtensions::asset(comparedWith),
                          Verdict(result, "Equals", "NOT Equals"), value);
}

}  // namespace GameCore::ConditionDebug
