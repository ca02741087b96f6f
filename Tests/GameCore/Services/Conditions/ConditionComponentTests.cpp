/*
 * Checks when a ConditionComponent asks its condition and which outputs it raises for the answer.
 * Load() builds a scene in which /Probe can send a bool to /Gate, and all four outputs of /Gate
 * are wired back to the probe, so the order of probe.heard is the order in which the outputs were
 * raised. The condition reads the Flag variable, which starts as true.
 */
#include <gtest/gtest.h>

#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Services/Conditions/ConditionComponent.h"
#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class ConditionComponentTest : public EngineTest {
protected:
    ConditionComponentTest() { RegisterConditionProbeTypes(); }

    /// The probe's bools reach the component's DoCondition with `call`; its outputs come back.
    ConditionProbe& Load(const std::string& call, bool onEnable) {
        Write("Data/IsOn.yaml", R"(
assets:
  Flag:
    BoolVariable: {_value: true}
  Condition:
    BoolVariabaleCondition: {variable: $Data/IsOn/Flag}
)");
        // The onTrue and onFalse wires carry a fixed text. The other two have no `with`, so they
        // pass on the event's own bool, which is heard as "true" or "false".
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Probe
    components:
      - ConditionProbe:
          bools: [)" + call + R"(]
  - name: Gate
    components:
      - ConditionComponent:
          condition: $Data/IsOn/Condition
          doConditonOnEnable: )" + (onEnable ? "true" : "false") +
                                      R"(
          onTrue: [{target: "/Probe:ConditionProbe", call: Hear, with: onTrue}]
          onFalse: [{target: "/Probe:ConditionProbe", call: Hear, with: onFalse}]
          onCondition: [{target: "/Probe:ConditionProbe", call: Hear}]
          onInverseCondition: [{target: "/Probe:ConditionProbe", call: Hear}]
)");
        Start().LoadScene("Main");
        return *Engine().ActiveScene().Find("/Probe")->GetComponent<ConditionProbe>();
    }
    void SetFlag(bool value) {
        Engine().Assets().Load<GameCore::BoolVariable>("Data/IsOn/Flag").SetValue(value);
    }
    Engine::Entity& Gate() { return *Engine().ActiveScene().Find("/Gate"); }
};

TEST_F(ConditionComponentTest, AsksOnEveryEnableAndFansTheAnswerOut) {
    ConditionProbe& probe = Load("", true);
    // The component is enabled during Load(), so the answer has been heard before the test sends
    // anything.
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onTrue", "true", "false"}));

    probe.heard.clear();
    SetFlag(false);
    Gate().SetActive(false);
    Gate().SetActive(true);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onFalse", "false", "true"}));
}

TEST_F(ConditionComponentTest, WiringReachesBothForms) {
    ConditionProbe& given = Load(R"({target: "/Gate:ConditionComponent", call: DoCondition})", false);
    EXPECT_TRUE(given.heard.empty()) << "not asked on enable unless set";
    // Flag is true, so hearing onFalse proves that the value sent was used and the condition was
    // not asked.
    given.bools.Invoke(false);
    EXPECT_EQ(given.heard, (std::vector<std::string>{"onFalse", "false", "true"})) << "the value given";

    // The empty `with` replaces the event's value by no arguments, which picks the DoCondition
    // that asks the condition. Flag is true, so the false sent below has no effect on the answer.
    ConditionProbe& asked =
        Load(R"({target: "/Gate:ConditionComponent", call: DoCondition, with: []})", false);
    asked.bools.Invoke(false);
    EXPECT_EQ(asked.heard, (std::vector<std::string>{"onTrue", "true", "false"})) << "the condition asked";
}

TEST_F(ConditionComponentTest, AskingWithoutAConditionIsAFault) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Gate
    components:
      - ConditionComponent: {}
)");
    Start().LoadScene("Main");
    auto* gate = Engine().ActiveScene().Find("/Gate")->GetComponent<GameCore::ConditionComponent>();
    // A component without a condition loads normally; the fault comes only when it is asked.
    EXPECT_THROW(gate->DoCondition(), Engine::DeadReference);
}

}  // namespace
}  // namespace Tests
