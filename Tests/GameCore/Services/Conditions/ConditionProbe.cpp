/*
 * Makes the test components known to the engine by name and builds the scene text that wires a
 * probe to a condition. Registration has to come before a scene that uses these types is loaded.
 */
#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"

namespace Tests {

// Both forms of Hear share one operation name, so the casts are needed to say which overload each
// line registers.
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
    // A static local is initialised once per process, so every fixture may call this without
    // registering a type twice.
    static const bool done = [] {
        Engine::Register<ConditionProbe>("Tests.ConditionProbe");
        Engine::Register<Answer>("Tests.Answer");
        Engine::Register<IntVariableEventCondition>("Tests.IntVariableEventCondition");
        return true;
    }();
    (void)done;
}

std::string ProbeAndGate(const std::string& source, const std::string& type, const std::string& fields) {
    return R"(
entities:
  - name: Probe
    components:
      - ConditionProbe:
          )" +
           source + R"(: [{target: "/Gate:)" + type + R"(", call: DoCondition}]
  - name: Gate
    components:
      - )" +
           type + R"(:
          )" +
           fields + "\n";
}

}  // namespace Tests
