/*
 * Evaluates a list of optionally inverted conditions as one answer.
 */
#include "GameCore/Services/Conditions/LogicCondition.h"

namespace GameCore {

void LogicCondition::Describe(Engine::Type<LogicCondition>& type) {
    type.Field("_condition", &LogicCondition::_condition).Field("_inverse", &LogicCondition::_inverse);
}

void AndCondition::Describe(Engine::Type<AndCondition>& type) {
    type.Base<ACondition>().Field("_conditions", &AndCondition::_conditions);
}

bool AndCondition::Value() const {
    for (const LogicCondition& entry : _conditions) {
        // An inverted entry whose condition is true gives true != true, so false, and no later
        // entry is read.
        if (!entry.Value()) return false;
    }
    return true;
}

}  // namespace GameCore
