/*
 * Describes the conditions that read shared variables and works out the one that depends on the
 * clock.
 */
#include "GameCore/Services/Conditions/VariableConditions.h"

#include "GameCore/Foundation/Variables/LocalNow.h"

namespace GameCore {

void BoolVariabaleCondition::Describe(Engine::Type<BoolVariabaleCondition>& type) {
    type.Base<ACondition>().Field("variable", &BoolVariabaleCondition::variable);
}

void DateTimeLessNowInTimeSpanIntervalCondition::Describe(
    Engine::Type<DateTimeLessNowInTimeSpanIntervalCondition>& type) {
    type.Base<ACondition>()
        .Field("dateTimeVariable", &DateTimeLessNowInTimeSpanIntervalCondition::dateTimeVariable)
        .Field("timeSpanVariable", &DateTimeLessNowInTimeSpanIntervalCondition::timeSpanVariable);
}

bool DateTimeLessNowInTimeSpanIntervalCondition::Value() const {
    // The comparison is strict: a stored 10:00 with a span of two hours is still false at exactly
    // 12:00 and true after it. The clock is read on each call, so the answer can change while both
    // variables stay the same.
    return dateTimeVariable->Value() + timeSpanVariable->Value() < LocalNow();
}

void TimeSpanIsZeroCondition::Describe(Engine::Type<TimeSpanIsZeroCondition>& type) {
    type.Base<ACondition>().Field("variable", &TimeSpanIsZeroCondition::variable);
}

}  // namespace GameCore
