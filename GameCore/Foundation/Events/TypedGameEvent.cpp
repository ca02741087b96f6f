/*
 * Builds the debug text for typed listeners outside their template, so that header does not
 * include the string helpers.
 */
#include "GameCore/Foundation/Events/TypedGameEvent.h"

#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::Detail {

std::string RaisedOnLine(const std::string& eventName, const std::vector<std::string>& payloads,
                         const std::string& entityName) {
    using namespace DebugStringExtensions;
    std::string line = a("OnEvent") + " " + asset("[" + eventName + "]") + "\n";
    // Without payloads, Raised On lands on the second line; with two single-line payloads it lands
    // on the fourth.
    for (const std::string& payload : payloads)
        line += StringExtensions::cyan(payload) + "\n";
    return line + a("Raised On") + " " + comp(entityName);
}

}  // namespace GameCore::Detail
