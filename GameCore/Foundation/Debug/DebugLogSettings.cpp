/*
 * Describes the five role colours as data fields on top of the singleton base's own description,
 * so loaded data can replace the defaults set in the class.
 */
#include "GameCore/Foundation/Debug/DebugLogSettings.h"

namespace GameCore {

void DebugLogSettings::Describe(Engine::Type<DebugLogSettings>& type) {
    SingletonData::Describe(type);
    type.Field("ComponentColor", &DebugLogSettings::ComponentColor)
        .Field("AssetColor", &DebugLogSettings::AssetColor)
        .Field("ActionColor", &DebugLogSettings::ActionColor)
        .Field("ErrorColor", &DebugLogSettings::ErrorColor)
        .Field("WarningColor", &DebugLogSettings::WarningColor);
}

}  // namespace GameCore
