/*
 * Registers the names that stand for AnalyticsGender values in data, then the advertising types.
 */
#include "Engine/Services/RegisterServiceTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/Services/Analytics.h"

namespace Engine {

void RegisterServiceTypes() {
    // A new gender needs an entry here and a case in GenderName, which otherwise writes it as
    // "Unknown".
    Enums::Add<AnalyticsGender>("AnalyticsGender", {
                                                       {"Unknown", AnalyticsGender::Unknown},
                                                       {"Male", AnalyticsGender::Male},
                                                       {"Female", AnalyticsGender::Female},
                                                   });
    RegisterAdvertisingTypes();
}

}  // namespace Engine
