/*
 * Checks the debug lines that conditions log, both as plain text and with colour tags. Lines()
 * builds a scene for one condition, lets the probe send values into it and returns what was logged
 * meanwhile. The expected text has three parts: a sentence about the answer, the listing of the
 * wires of the raised event, and the place of the component. Both outputs have the same single
 * wire, so one listing fits either answer.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// A probe on /Probe sends values to the condition on /Gate, whose onTrue and onFalse each have
// one wire, to an asset.
class DebugTextTest : public EngineTest {
protected:
    DebugTextTest() {
        RegisterConditionProbeTypes();
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}\n");
        Write("Data/IsOn.yaml", R"(
assets:
  Flag:
    BoolVariable: {_value: true}
  Spare:
    BoolVariable: {}
  Condition:
    BoolVariabaleCondition: {variable: $Data/IsOn/Flag}
)");
    }

    /// The lines logged while the probe sends `send` through its `source` to a `type` with `fields`.
    std::vector<Engine::LogLine> Lines(const std::string& source, const std::string& type,
                                       const std::string& fields,
                                       const std::function<void(ConditionProbe&)>& send) {
        // The fields follow the two outputs at the same depth of ten spaces. Their first line gets
        // its indent here, but each later line has to bring its own, as in "\n          debug:
        // true".
        Write("Scenes/Main.yaml",
              ProbeAndGate(source, type, R"(onTrue: [{target: $Data/IsOn/Spare, call: Toggle}]
          onFalse: [{target: $Data/IsOn/Spare, call: Toggle}]
          )" + fields));
        Start().LoadScene("Main");
        // Capturing starts after the scene is loaded, so lines logged by the loading itself are
        // not counted.
        Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
        send(*Engine().ActiveScene().Find("/Probe")->GetComponent<ConditionProbe>());
        return capture.Lines();
    }
};

// The listing of the raised event's wire, as it follows the event.
const std::string listing = "WiredEvent:\nSpare: BoolVariable.Toggle \n \n";

TEST_F(DebugTextTest, ConditionComponentNamesTheConditionAndItsAnswer) {
    // The asset is itself called Condition, hence the doubled word in the text. Flag is true, yet
    // the line says False, because the wire hands over the probe's value and the condition is only
    // named.
    auto lines =
        Lines("bools", "ConditionComponent", "condition: $Data/IsOn/Condition\n          debug: true",
              [](ConditionProbe& probe) { probe.bools.Invoke(false); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Condition Condition is False \n" + listing + " (at /Gate:ConditionComponent)");
    const std::string colored =
        "Condition <b><color=#363537>Condition</color></b> is <b><color=#FF0000>False</color></b> \n"
        "<b><color=#006633>WiredEvent</color></b>:\n<b><color=#000000>Spare</color></b>: "
        "<b><color=#1F2477>BoolVariable</color></b>.<b><color=#006633>Toggle</color></b> \n \n";
    // Only the start is compared, as the rich text goes on after the listing.
    EXPECT_EQ(lines[0].richText.substr(0, colored.size()), colored);
}

TEST_F(DebugTextTest, AValueWiredInWithoutAConditionNamesNone) {
    auto lines = Lines("bools", "ConditionComponent", "debug: true",
                       [](ConditionProbe& probe) { probe.bools.Invoke(true); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Condition null is True \n" + listing + " (at /Gate:ConditionComponent)");
}

TEST_F(DebugTextTest, EventConditionsNameTheComparisonAndTheValue) {
    struct Case {
        std::string source, type, fields;
        std::function<void(ConditionProbe&)> send;
        std::string text;
        std::string colored;  // the verdict as coloured
    };
    // A constant is named by its value, as in "Variable 5", and a linked variable by its asset
    // name, as in "Variable Count". The wording is "Equals" for every kind: 4.5 is not more than
    // 5, so FloatMoreEventCondition logs "NOT Equals". Count is 3, so the 7 sent does not match
    // it.
    const Case cases[] = {
        {"bools", "BoolEventCondition", "debug: true", [](ConditionProbe& p) { p.bools.Invoke(true); },
         "Variable True is Equals value True\n", "<b><color=#00FF00>Equals</color></b>"},
        {"floats", "FloatMoreEventCondition", "comparisonValue: 5\n          debug: true",
         [](ConditionProbe& p) { p.floats.Invoke(4.5f); }, "Variable 5 is NOT Equals value 4.5\n",
         "<b><color=#FF0000>NOT Equals</color></b>"},
        {"floats", "FloatEventCondition", "comparisonValue: 2\n          debug: true",
         [](ConditionProbe& p) { p.floats.Invoke(2); }, "Variable 2 is Equals value 2\n",
         "<b><color=#363537>2</color></b> is <b><color=#00FF00>Equals"},
        {"ints", "IntVariableEventCondition", "variable: $Data/Count\n          debug: true",
         [](ConditionProbe& p) { p.ints.Invoke(7); }, "Variable Count is NOT Equals value 7\n",
         "<b><color=#363537>Count</color></b>"},
    };
    Write("Data/Count.yaml", "IntVariable: {_value: 3}\n");
    for (const Case& c : cases) {
        auto lines = Lines(c.source, c.type, c.fields, c.send);
        ASSERT_EQ(lines.size(), 1u) << c.type;
        EXPECT_EQ(lines[0].text, c.text + listing + " (at /Gate:" + c.type + ")");
        // Each case looks for one coloured piece only: green marks a match, red a mismatch, and
        // names and values have a colour of their own.
        EXPECT_NE(lines[0].richText.find(c.colored), std::string::npos) << lines[0].richText;
    }
}

TEST_F(DebugTextTest, NothingIsLoggedWithoutDebugOrForASkippedValue) {
    EXPECT_TRUE(Lines("bools", "BoolEventCondition", "debug: false", [](ConditionProbe& p) {
                    p.bools.Invoke(true);
                }).empty());
    // A first false is skipped as if it repeated an earlier value, so no event is raised and there
    // is nothing to log even with debug on.
    EXPECT_TRUE(Lines("bools", "BoolEventCondition", "debug: true", [](ConditionProbe& p) {
                    p.bools.Invoke(false);
                }).empty());
    // The debug field is left out here, which leaves logging off.
    EXPECT_TRUE(
        Lines("bools", "ConditionComponent", "condition: $Data/IsOn/Condition", [](ConditionProbe& p) {
            p.bools.Invoke(true);
        }).empty());
}

}  // namespace
}  // namespace Tests
