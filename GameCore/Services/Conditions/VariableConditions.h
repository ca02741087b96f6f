#pragma once
#include <functional>

#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/DateTimeVariable.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"
#include "GameCore/Services/Conditions/ACondition.h"

// Conditions on shared variables. An unset variable is a data fault: reading it throws.
namespace GameCore {

/// `first` against `second`, by their current values.
template <class Reference, class Compare>
class ComparisonCondition : public ACondition {
public:
    static void Describe(Engine::Type<ComparisonCondition>& type) {
        type.template Base<ACondition>()
            .Field("first", &ComparisonCondition::first)
            .Field("second", &ComparisonCondition::second);
    }

    bool Value() const override { return Compare{}(first.Value(), second.Value()); }

private:
    Reference first;
    Reference second;
};

using FloatMoreCondition = ComparisonCondition<FloatReference, std::greater<>>;
using IntEqualseCondition = ComparisonCondition<IntReference, std::equal_to<>>;
using IntLessCondition = ComparisonCondition<IntReference, std::less<>>;
using IntMoreCondition = ComparisonCondition<IntReference, std::greater<>>;

class BoolVariabaleCondition : public ACondition {
public:
    static void Describe(Engine::Type<BoolVariabaleCondition>& type);

    bool Value() const override { return variable->Value(); }

private:
    Engine::Ref<BoolVariable> variable;
};

/// True once the span has fully passed since the stored date, by the local wall clock.
class DateTimeLessNowInTimeSpanIntervalCondition : public ACondition {
public:
    static void Describe(Engine::Type<DateTimeLessNowInTimeSpanIntervalCondition>& type);

    bool Value() const override;

private:
    Engine::Ref<DateTimeVariable> dateTimeVariable;
    Engine::Ref<TimeSpanVariable> timeSpanVariable;
};

class TimeSpanIsZeroCondition : public ACondition {
public:
    static void Describe(Engine::Type<TimeSpanIsZeroCondition>& type);

    bool Value() const override { return variable->Value().TotalSeconds() == 0; }

private:
    Engine::Ref<TimeSpanVariable> variable;
};

}  // namespace GameCore
