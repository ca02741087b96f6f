/*
 * Gives the condition and resolver types their registered names. One call covers plain conditions,
 * then the component and event conditions, then the resolvers, and it keeps no state of its own.
 */
#include "GameCore/Services/Conditions/RegisterConditionTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Conditions/ConditionComponent.h"
#include "GameCore/Services/Conditions/EventCondition.h"
#include "GameCore/Services/Conditions/FloatCompareEventCondition.h"
#include "GameCore/Services/Conditions/LogicCondition.h"
#include "GameCore/Services/Conditions/LogicResover.h"
#include "GameCore/Services/Conditions/PlatformConditions.h"
#include "GameCore/Services/Conditions/VariableConditions.h"

namespace GameCore {

void RegisterConditionTypes() {
    using Engine::Register;
    Register<ACondition>("GameCore.ACondition");
    // This one has no ACondition base: it is the element type of the list that AndCondition
    // describes.
    Register<LogicCondition>("GameCore.LogicCondition");
    Register<AndCondition>("GameCore.AndCondition");
    Register<BoolVariabaleCondition>("GameCore.BoolVariabaleCondition");
    // The Float and Int comparisons are aliases of ComparisonCondition, so each pairing of
    // reference and comparator is a separate type with its own name.
    Register<FloatMoreCondition>("GameCore.FloatMoreCondition");
    Register<IntEqualseCondition>("GameCore.IntEqualseCondition");
    Register<IntLessCondition>("GameCore.IntLessCondition");
    Register<IntMoreCondition>("GameCore.IntMoreCondition");
    Register<DateTimeLessNowInTimeSpanIntervalCondition>(
        "GameCore.DateTimeLessNowInTimeSpanIntervalCondition");
    Register<InternetReachabilityCondition>("GameCore.InternetReachabilityCondition");
    Register<PlatformCondition>("GameCore.PlatformCondition");
    Register<TimeSpanIsZeroCondition>("GameCore.TimeSpanIsZeroCondition");

    Register<ConditionComponent>("GameCore.ConditionComponent");
    Register<BoolEventCondition>("GameCore.BoolEventCondition");
    Register<FloatEventCondition>("GameCore.FloatEventCondition");
    Register<FloatLessEventCondition>("GameCore.FloatLessEventCondition");
    Register<FloatMoreEventCondition>("GameCore.FloatMoreEventCondition");

    Register<LogicResover>("GameCore.LogicResover");
    // Both are FoldingLogic instances that describe LogicResover as their base; the template
    // itself has no registered name.
    Register<AndLogic>("GameCore.AndLogic");
    Register<OrLogic>("GameCore.OrLogic");
}

}  // namespace GameCore
