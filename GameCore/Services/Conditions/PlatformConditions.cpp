/*
 * Describes, for each device condition, the expected value that it compares with what the engine
 * reports.
 */
#include "GameCore/Services/Conditions/PlatformConditions.h"

namespace GameCore {

void InternetReachabilityCondition::Describe(Engine::Type<InternetReachabilityCondition>& type) {
    // The current reachability is no field: it is asked for anew at each Value call.
    type.Base<ACondition>().Field("_networkRechability", &InternetReachabilityCondition::_networkRechability);
}

void PlatformCondition::Describe(Engine::Type<PlatformCondition>& type) {
    type.Base<ACondition>().Field("_platform", &PlatformCondition::_platform);
}

}  // namespace GameCore
