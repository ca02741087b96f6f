/*
 * Checks the components that write variables and numbers into labels. Enabling a setter shows its
 * value and starts following the variable; later changes reach the label inside SetValue, so no
 * test has to run frames. Disabling ends the following but leaves the last text standing. The
 * tests differ mainly in when a swapped variable takes effect: the single setter waits for its
 * next enable, while the list setter changes over at once.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"
#include "GameCore/Services/Widgets/IntTextSetters.h"
#include "GameCore/Services/Widgets/VariableTextSetter.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class TextSetterTest : public InterfaceTest {
protected:
    void SetUp() override {
        // Written before the scene, which refers to these assets. Left holds 26 hours so that its
        // text has to carry a day.
        Write("Data/Counts.yaml", R"(
assets:
  Seven: {IntVariable: {_value: 7}}
  Three: {IntVariable: {_value: 3}}
  Ten: {IntVariable: {_value: 10}}
  Other: {IntVariable: {_value: 1}}
  Left: {TimeSpanVariable: {CustomValue: {hours: 26, minutes: 3, seconds: 4}}}
)");
        // Both writes to the label on its own entity and, through _textuigui, to the one on Plain,
        // so one setter can be watched in two places.
        StartScene(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Both
        components:
          - RectTransform: {}
          - Label: {}
          - IntVariableTextSetter: {variable: $Data/Counts/Seven, _textuigui: ../Plain, stringFormat: "x{0}"}
      - name: Plain
        components: [{RectTransform: {}}, {Label: {}}]
      - name: Pair
        components:
          - RectTransform: {}
          - Label: {}
          - IntVariablesTextSetter: {variables: [$Data/Counts/Three, $Data/Counts/Ten]}
      - name: Time
        components:
          - RectTransform: {}
          - Label: {}
          - TimeSpanVariablesSetter: {variable: $Data/Counts/Left}
      - name: Number
        components:
          - RectTransform: {}
          - Label: {}
          - SetIntValueAsText: {_foramt: "{0} coins"}
)");
    }
    // The loaded object is the one the scene's setters follow, so setting its value here reaches
    // their labels.
    GameCore::IntVariable& Variable(const std::string& name) {
        return Engine().Assets().Load<GameCore::IntVariable>("Data/Counts/" + name);
    }
    const std::string& Text(const std::string& path) { return Get<Engine::Label>(path).Text(); }
};

TEST_F(TextSetterTest, AVariableShowsOnBothLabelsFromTheEnableUntilTheDisable) {
    auto& setter = Get<GameCore::IntVariableTextSetter>("/Canvas/Both");
    EXPECT_EQ(Text("/Canvas/Both"), "x7");
    EXPECT_EQ(Text("/Canvas/Plain"), "x7");
    Variable("Seven").SetValue(8);
    EXPECT_EQ(Text("/Canvas/Plain"), "x8");
    // Makes the two labels differ, as otherwise the result of text() could not show which one it
    // reads.
    Get<Engine::Label>("/Canvas/Plain").SetText("plain");
    EXPECT_EQ(setter.text(), "x8") << "the rich label is read first";

    setter.SetEnabled(false);
    // The setter no longer listens, so the label keeps x8 although the variable moves on to 9.
    Variable("Seven").SetValue(9);
    EXPECT_EQ(Text("/Canvas/Both"), "x8");
}

TEST_F(TextSetterTest, ASwappedVariableIsFollowedFromTheNextEnableAndTheOldOneLetGo) {
    auto& setter = Get<GameCore::IntVariableTextSetter>("/Canvas/Both");
    // Only stores the new variable. The setter goes on following Seven until it is disabled and
    // enabled again.
    setter.SetVariavle(&Variable("Other"));
    Variable("Other").SetValue(5);
    EXPECT_EQ(Text("/Canvas/Both"), "x7") << "nothing changes until the next enable";
    setter.SetEnabled(false);
    setter.SetEnabled(true);
    EXPECT_EQ(Text("/Canvas/Both"), "x5");
    Variable("Seven").SetValue(70);
    EXPECT_EQ(Text("/Canvas/Both"), "x5") << "the variable shown before no longer writes";
}

TEST_F(TextSetterTest, SeveralVariablesFillOneFormatAndAnyChangeRefreshesIt) {
    auto& setter = Get<GameCore::IntVariablesTextSetter>("/Canvas/Pair");
    // The scene sets no format here, so the slash between the two numbers comes from the default.
    EXPECT_EQ(Text("/Canvas/Pair"), "3/10");
    Variable("Ten").SetValue(12);
    EXPECT_EQ(Text("/Canvas/Pair"), "3/12");

    setter.SetEnabled(false);
    // The setter is disabled at this point, yet the call drops the old list, follows the new one
    // and writes the text.
    setter.SetVariables({&Variable("Seven"), &Variable("Three")});
    EXPECT_EQ(Text("/Canvas/Pair"), "7/3") << "a new list is shown and followed at once, even disabled";
    Variable("Three").SetValue(4);
    EXPECT_EQ(Text("/Canvas/Pair"), "7/4");
    // Ten was in the old list only, so a change to it must no longer touch the label.
    Variable("Ten").SetValue(1);
    EXPECT_EQ(Text("/Canvas/Pair"), "7/4");
}

TEST_F(TextSetterTest, TimeSpansReadAsDaysHoursMinutesAndSecondsAndNumbersThroughTheirFormat) {
    // 26 hours become one day and two hours, so the text reads 1.02:03:04 and not 26:03:04.
    EXPECT_EQ(Text("/Canvas/Time"), "1.02:03:04");
    auto& number = Get<GameCore::SetIntValueAsText>("/Canvas/Number");
    number.Set(12);
    EXPECT_EQ(Text("/Canvas/Number"), "12 coins");
    // The other overload takes a variable and shows its value, here 10, through the same format.
    number.Set(&Variable("Ten"));
    EXPECT_EQ(Text("/Canvas/Number"), "10 coins");
}

}  // namespace
}  // namespace Tests
