#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"

namespace Tests {

void ConditionProbe::Describe(Engine::Type<ConditionProbe>& type) {
    type.Field("bools", &ConditionProbe::bools)
        .Field("floats", &ConditionProbe::floats)
        .Field("ints", &ConditionProbe::ints)
        .Operation("Hear", static_cast<void (ConditionProbe::*)(std::string)>(&ConditionProbe::Hear))
        .Operation("Hear", static_cast<void (ConditionProbe::*)(bool)>(&ConditionProbe::Hear));
}

void Answer::Describe(Engine::Type<Answer>& type) {
    type.Field("value", &Answer::value);
}

void RegisterConditionProbeTypes() {
    static const bool done = [] {
        Engine::Register<ConditionProbe>("Tests.ConditionProbe");
        Engine::Register<Answer>("Tests.Answer");
        Engine::Register<IntVariableEventCondition>("Tests.IntVariableEventCondition");
        return true;
    }();
    (void)done;
}

}  // namespace Tests
