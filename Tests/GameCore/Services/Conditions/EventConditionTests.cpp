/*
 * Feeds series of values into event conditions and checks which outputs are raised and in what
 * order. Load() writes the scene and starts the engine, the test invokes one of the probe's
 * events, and the outputs wired back to the probe fill probe.heard. The kinds differ in how they
 * treat repeated values, in whether a first false or zero counts, and in whether their own event
 * comes before or after onTrue and onFalse.
 */
#include <gtest/gtest.h>

#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// Each scene has a probe whose wired events feed one event condition, whose outputs the probe
// hears again.
class EventConditionTest : public EngineTest {
protected:
    EventConditionTest() { RegisterConditionProbeTypes(); }

    /// A condition of `type` with `fields` (YAML after the type's key), fed by the probe's `source`.
    ConditionProbe& Load(const std::string& source, const std::string& type, const std::string& fields) {
        Write("Data/Limit.yaml", "FloatVariable: {_value: 5}\n");
        Write("Data/Count.yaml", "IntVariable: {_value: 3}\n");
        Write("Scenes/Main.yaml", ProbeAndGate(source, type, fields));
        Start().LoadScene("Main");
        return *Engine().ActiveScene().Find("/Probe")->GetComponent<ConditionProbe>();
    }
};

// The wires every condition's outputs take back to the probe.
const std::string heard = R"(
          onTrue: [{target: "/Probe:ConditionProbe", call: Hear, with: onTrue}]
          onFalse: [{target: "/Probe:ConditionProbe", call: Hear, with: onFalse}])";

TEST_F(EventConditionTest, BoolSkipsARepeatAndAFirstFalseThenRaisesItsEventLast) {
    ConditionProbe& probe = Load("bools", "BoolEventCondition", heard + R"(
          _onInvoke: [{target: "/Probe:ConditionProbe", call: Hear}])");
    // The first false is skipped, true raises onTrue and then _onInvoke, the second true is a
    // repeat, false raises onFalse and then _onInvoke, and the last false is a repeat: five
    // values, two answers.
    for (bool v : {false, true, true, false, false})
        probe.bools.Invoke(v);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onTrue", "true", "onFalse", "false"}));
}

TEST_F(EventConditionTest, BoolWithoutRepeatSkippingAnswersEveryValue) {
    ConditionProbe& probe = Load("bools", "BoolEventCondition", heard + R"(
          comparisonValue: false
          useDirtyValue: false)");
    // Compared with false, each false is a match and raises onTrue, the second one too; true is
    // the mismatch.
    for (bool v : {false, false, true})
        probe.bools.Invoke(v);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onTrue", "onTrue", "onFalse"}));
}

TEST_F(EventConditionTest, FloatKindsRaiseTheirEventFirstAndFlipOnlyIt) {
    struct Case {
        std::string type;
        std::string fields;
        std::vector<float> values;
        std::vector<std::string> heard;
    };
    const std::string invoke = R"(
          onInvoke: [{target: "/Probe:ConditionProbe", call: Hear}])";
    // With a limit of 5, More gets 5, 5, 6: 5 > 5 is false, the second 5 is skipped as a repeat,
    // and 6 > 5 is true. With inverse, 5 still raises onFalse but onInvoke carries true. With
    // useEqualse, 5 counts as a match. In the last case useDirtyValue is off, so the second 5 is
    // answered as well.
    const Case cases[] = {
        {"FloatMoreEventCondition",
         heard + invoke + "\n          comparisonValue: 5",
         {5, 5, 6},
         {"false", "onFalse", "true", "onTrue"}},
        {"FloatMoreEventCondition",
         heard + invoke + "\n          comparisonValue: 5\n          inverse: true",
         {5, 6},
         {"true", "onFalse", "false", "onTrue"}},
        {"FloatMoreEventCondition",
         heard + invoke + "\n          comparisonValue: 5\n          useEqualse: true",
         {5, 4.5f},
         {"true", "onTrue", "false", "onFalse"}},
        // The first value counts even when it is 0; the reference here links a variable.
        {"FloatLessEventCondition",
         heard + invoke + "\n          comparisonValue: $Data/Limit",
         {0, 0, 5, 4},
         {"true", "onTrue", "false", "onFalse", "true", "onTrue"}},
        {"FloatLessEventCondition",
         heard + invoke +
             "\n          comparisonValue: 5\n          useEqualse: true\n          useDirtyValue: false",
         {5, 5},
         {"true", "onTrue", "true", "onTrue"}},
    };
    for (const Case& c : cases) {
        // Each case loads the scene afresh, so the last value seen by one condition does not reach
        // the next.
        ConditionProbe& probe = Load("floats", c.type, c.fields);
        for (float v : c.values)
            probe.floats.Invoke(v);
        EXPECT_EQ(probe.heard, c.heard) << c.type << c.fields;
    }
}

TEST_F(EventConditionTest, GenericFloatSkipsAFirstZeroAndRepeats) {
    ConditionProbe& probe = Load("floats", "FloatEventCondition", heard + "\n          comparisonValue: 2");
    // The first 0 and the second 2 are skipped. The closing 0 does count, since the value before
    // it was 3, and it raises onFalse like the 3 did.
    for (float v : {0.0f, 2.0f, 2.0f, 3.0f, 0.0f})
        probe.floats.Invoke(v);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onTrue", "onFalse", "onFalse"}));
}

TEST_F(EventConditionTest, VariableKindComparesWithTheCurrentValueEveryTime) {
    ConditionProbe& probe =
        Load("ints", "IntVariableEventCondition", heard + "\n          variable: $Data/Count");
    probe.ints.Invoke(3);
    probe.ints.Invoke(3);
    // The same 3 is sent before and after this change. It matches Count twice, with no skipping of
    // the repeat, and then fails against 4.
    Engine().Assets().Load<GameCore::IntVariable>("Data/Count").SetValue(4);
    probe.ints.Invoke(3);
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"onTrue", "onTrue", "onFalse"}));
}

}  // namespace
}  // namespace Tests
