/*
 * Checks widgets that stand between engine controls and the game's variables, colours and
 * translations. All tests share one canvas scene built in SetUp, with a branch for each widget,
 * and act on a control or a component, then read the other side. Most effects are immediate;
 * frames are run only where the caption is first read and where the floating number animates. The
 * translation table and variable assets have to be written before the scene that uses them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"
#include "GameCore/Foundation/Transforms/RectTransformObject.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/StringVariable.h"
#include "GameCore/Services/Widgets/ContentButton.h"
#include "GameCore/Services/Widgets/GraphicsChangers.h"
#include "GameCore/Services/Widgets/InputFieldBinders.h"
#include "GameCore/Services/Widgets/ToggleBoolVariable.h"
#include "GameCore/Services/Widgets/WorldAnimatedText.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class WidgetBinderTest : public InterfaceTest {
protected:
    void SetUp() override {
        Write("Data/Flags.yaml", R"(
assets:
  Music: {BoolVariable: {_value: true}}
  Nick: {StringVariable: {}}
  Tint: {ColorVariable: {_value: [0, 1, 0, 1]}}
  Empties: {IntVariable: {}}
  Fulls: {IntVariable: {}}
  IsEmpty: {BoolVariable: {}}
  NotEmpty: {BoolVariable: {}}
)");
        // A key's index is its place in each language's Items, so Play is item 0 and Go is item 1.
        Write("Data/LocalizationManager.yaml", R"(
GameCore.LocalizationManager:
  Languges: [English]
  keys: [{key: Play, index: 0}, {key: Go, index: 1}]
  translations: [{Lang: English, Items: [Play, Go]}]
)");
        // Switch does not keep its name: once the scene runs it is found as MusicToggle. Under
        // Painted, one child is excluded and one inactive, to test what the colour changer
        // gathers.
        StartScene(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Field
        components:
          - RectTransform: {}
          - InputField: {}
          - InputFieldEmptyValidator:
              _onEmpty: [{target: $Data/Flags/Empties, call: Increment}]
              _dontEmpty: [{target: $Data/Flags/Fulls, call: Increment}]
              _onIsEmpty: [{target: $Data/Flags/IsEmpty, call: Value}]
              _dontIsEmpty: [{target: $Data/Flags/NotEmpty, call: Value}]
          - InputFieldToStringVarible: {_variable: $Data/Flags/Nick}
      - name: Switch
        components:
          - RectTransform: {}
          - Toggle: {}
          - ToggleBoolVariable: {variable: $Data/Flags/Music}
        children:
          - {name: Caption, components: [{RectTransform: {}}, {Label: {}}]}
      - name: Painted
        components:
          - RectTransform: {}
          - Image: {}
          - GraphicsChnager: {graphics: [., Shown], colors: [[1, 0, 0, 1], [0, 0, 1, 1]]}
          - GraphicsColorChnager: {_autoValidateGraphics: true, excludeGraphics: [Kept]}
        children:
          - {name: Shown, components: [{RectTransform: {}}, {Image: {}}]}
          - {name: Kept, components: [{RectTransform: {}}, {Image: {}}]}
          - {name: Hidden, active: false, components: [{RectTransform: {}}, {Image: {}}]}
      - name: Press
        components:
          - RectTransform: {}
          - Image: {}
          - Button: {}
          - ContentButton: {textCompnent: Caption}
        children:
          - {name: Caption, components: [{RectTransform: {}}, {Label: {}}, {LocalizeUIText: {Id: Play}}]}
      - name: Float
        components:
          - RectTransform: {}
          - WorldAnimatedText: {_text: Number}
        children:
          - name: Number
            components:
              - RectTransform: {anchoredPosition: [10, 20]}
              - Label: {}
              - RectTransformObject: {}
)");
    }
    std::vector<std::string> events;
};

TEST_F(WidgetBinderTest, AnInputFieldTellsEmptinessBothWaysAndWritesItsVariable) {
    auto& field = Get<Engine::InputField>("/Canvas/Field");
    // Listeners are added after the scene has started, so the list holds only what the SetText
    // calls below cause.
    for (const char* name : {"Empties", "Fulls"}) {
        auto& count = Engine().Assets().Load<GameCore::IntVariable>(std::string("Data/Flags/") + name);
        // Each Increment changes the count, so every call of the wired event adds one entry. The
        // name points at a string literal and stays valid in the lambda.
        count.OnValueChanged.Add(&count, [this, name](int) { events.push_back(name); });
    }
    for (const char* name : {"IsEmpty", "NotEmpty"}) {
        auto& flag = Engine().Assets().Load<GameCore::BoolVariable>(std::string("Data/Flags/") + name);
        flag.OnValueChanged.Add(
            &flag, [this, name](bool on) { events.push_back(name + std::string(on ? " yes" : " no")); });
    }
    field.SetText("Luna");
    field.SetText("");
    // Each text change gives three entries: the event for its state, then IsEmpty, then NotEmpty
    // with the opposite value. Luna fills the first three and the empty text the last three.
    EXPECT_EQ(events, (std::vector<std::string>{"Fulls", "IsEmpty no", "NotEmpty yes", "Empties",
                                                "IsEmpty yes", "NotEmpty no"}));
    EXPECT_EQ(Engine().Assets().Load<GameCore::StringVariable>("Data/Flags/Nick").Value(), "");
    // The variable also started out empty, so a second text is needed to show that the field
    // really writes to it.
    field.SetText("Bo");
    EXPECT_EQ(Engine().Assets().Load<GameCore::StringVariable>("Data/Flags/Nick").Value(), "Bo");
}

TEST_F(WidgetBinderTest, AToggleIsNamedAfterItsVariableShowsItAndWritesIt) {
    auto& music = Engine().Assets().Load<GameCore::BoolVariable>("Data/Flags/Music");
    // The entity takes the variable's name with Toggle added, and its caption takes the name
    // alone. Paths have to use the new name from here on.
    EXPECT_NE(Engine().ActiveScene().Find("/Canvas/MusicToggle"), nullptr);
    EXPECT_EQ(Get<Engine::Label>("/Canvas/MusicToggle/Caption").Text(), "Music");
    auto& toggle = Get<Engine::Toggle>("/Canvas/MusicToggle");
    EXPECT_TRUE(toggle.IsOn());
    // The toggle came up on from the variable's true, so switching it off tests the other
    // direction, from control to variable.
    toggle.SetIsOn(false);
    EXPECT_FALSE(music.Value());
}

TEST_F(WidgetBinderTest, ColourChangersPaintTheirListsAndGatherOnlyActiveGraphicsNotExcluded) {
    auto& changer = Get<GameCore::GraphicsChnager>("/Canvas/Painted");
    // State 1 picks the second colour, blue, for the listed graphics. The list has two colours, so
    // state 2 is past its end and throws.
    changer._SetColorState(1);
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Painted/Shown").GetColor(), Engine::Color(0, 0, 1, 1));
    EXPECT_THROW(changer._SetColorState(2), std::out_of_range);

    Get<GameCore::GraphicsColorChnager>("/Canvas/Painted")
        .SetColor(&Engine().Assets().Load<GameCore::ColorVariable>("Data/Flags/Tint"));
    // Green is not among the first changer's colours, so a graphic that shows it was painted by
    // the second. The entity's own image and Shown qualify; Kept is excluded and Hidden is
    // inactive.
    const Engine::Color green(0, 1, 0, 1);
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Painted").GetColor(), green);
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Painted/Shown").GetColor(), green);
    EXPECT_NE(Get<Engine::UIImage>("/Canvas/Painted/Kept").GetColor(), green);
    EXPECT_NE(Get<Engine::UIImage>("/Canvas/Painted/Hidden").GetColor(), green);
}

TEST_F(WidgetBinderTest, AButtonFaceReachesTheCaptionItsColourItsKeyAndThePress) {
    auto& face = Get<GameCore::ContentButton>("/Canvas/Press");
    Frames(1);
    // The caption's label has no text in the scene, so Play comes from its localisation key.
    EXPECT_EQ(face.text(), "Play");
    // Changing the key through the button also rewrites the caption, with no frame in between.
    face.SetTextLocalizationID("Go");
    EXPECT_EQ(face.textLocalizationID(), "Go");
    EXPECT_EQ(Get<Engine::Label>("/Canvas/Press/Caption").Text(), "Go");
    face.SetTextColor(Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(face.textColor(), Engine::Color(1, 0, 0, 1));
    int clicks = 0;
    face.onClick().AddListener(&face, [&clicks] { ++clicks; });
    face.SetInteractable(false);
    // The press goes through the engine button itself, so the interactable flag has to have
    // reached it for the click to be held back.
    face.button()->Press();
    EXPECT_EQ(clicks, 0);
    face.SetInteractable(true);
    face.button()->Press();
    EXPECT_EQ(clicks, 1);
    // Unlike SetInteractable, this switches off the whole entity.
    face.SetActive(false);
    EXPECT_FALSE(At("/Canvas/Press").ActiveSelf());
}

TEST_F(WidgetBinderTest, AFloatingNumberRisesAndFadesInFromItsStartEachTime) {
    auto& floating = Get<QuestEngine::WorldAnimatedText>("/Canvas/Float");
    auto& label = Get<Engine::Label>("/Canvas/Float/Number");
    auto& rect = Get<Engine::RectTransform>("/Canvas/Float/Number");
    floating.Show(5);
    EXPECT_EQ(label.Text(), "5");
    // Show puts the number at its start at once: text set, alpha 0 and position unchanged, before
    // any frame runs.
    EXPECT_EQ(label.Alpha(), 0);
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(10, 20));
    // 40 frames, two thirds of a second, are enough for the animation to finish, with the number
    // fully visible and 2 above its start.
    Frames(40);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(10, 22));
    floating.Show(2.5f);
    EXPECT_EQ(label.Text(), "2.5");
    // The second run begins at 20 again, not at the 22 where the first ended; otherwise the number
    // would climb with each call.
    EXPECT_EQ(rect.AnchoredPosition(), Engine::Vector2(10, 20));
}

TEST_F(WidgetBinderTest, ARectTransformObjectMovesTheAnchoredPosition) {
    auto& object = Get<GameCore::RectTransformObject>("/Canvas/Float/Number");
    // Going through the base reference shows that code knowing only TransformObject still moves
    // the anchored position of a rect.
    GameCore::TransformObject& base = object;
    base.SetX(40);
    base.SetY(-5);
    EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/Float/Number").AnchoredPosition(), Engine::Vector2(40, -5));
    EXPECT_EQ(base.X(), 40);
    object.SetSizeDelta({30, 60});
    // Reading the height from the engine's rect confirms that the new size went through to it.
    EXPECT_EQ(object.rectTransform().Height(), 60);
}

}  // namespace
}  // namespace Tests
