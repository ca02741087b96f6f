#include "GameCore/Foundation/Variables/CustomTimeSpan.h"

namespace GameCore {

void CustomTimeSpan::Describe(Engine::Type<CustomTimeSpan>& type) {
    type.Field("seconds", &CustomTimeSpan::seconds)
        .Field("minutes", &CustomTimeSpan::minutes)
        .Field("hours", &CustomTimeSpan::hours);
}

CustomTimeSpan CustomTimeSpan::From(const Engine::TimeSpan& value) {
    // At most about 2.6e8 hours, so the count fits an int.
    int wholeHours = static_cast<int>(value.Ticks() / Engine::TimeSpan::TicksPerHour);
    return {value.Seconds(), value.Minutes(), wholeHours};
}

Engine::TimeSpan CustomTimeSpan::ToTimeSpan() const {
    return Engine::TimeSpan(hours, minutes, seconds);
}

}  // namespace GameCore
