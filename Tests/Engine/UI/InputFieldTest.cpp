/*
 * Types into input fields through the engine's input calls and checks their text, focus and change
 * events. Type and Key each run frames after handing over their input, so a test can look at the
 * field straight afterwards. A tap on a field gives it the keyboard; text typed before that is
 * dropped.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

// Name has a label for its text, a placeholder and a limit of five characters, while Age has
// neither label nor placeholder. Both are anchored by their bottom left corners, Name covering y 0
// to 80 and Age 200 to 280, so the taps at y 40 and 240 fall inside them.
const char* fieldScene = R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Name
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [400, 80]}
          - Image: {}
          - InputField: {textComponent: Text, placeholder: Hint, characterLimit: 5}
        children:
          - name: Text
            components:
              - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              - Label: {raycastTarget: false}
          - name: Hint
            components:
              - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              - Label: {text: "Your name", raycastTarget: false}
      - name: Age
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 200], sizeDelta: [400, 80]}
          - Image: {}
          - InputField: {contentType: IntegerNumber}
)";

class InputFieldTest : public InterfaceTest {
protected:
    void Type(const std::string& text) {
        Engine::Input::Type(text);
        Frames(1);
    }
    // Press and release get a frame each, so the same key used twice in a row counts as two
    // presses.
    void Key(Engine::KeyCode key) {
        Engine::Input::Press(key);
        Frames(1);
        Engine::Input::Release(key);
        Frames(1);
    }
};

TEST_F(InputFieldTest, TypingThroughTheInputDoorUntilReturn) {
    StartScene(fieldScene);
    Engine::InputField& field = Get<Engine::InputField>("/Canvas/Name");
    std::vector<std::string> changes, ends;
    field.OnValueChanged().AddListener(&field, [&](std::string text) { changes.push_back(text); });
    field.OnEndEdit().AddListener(&field, [&](std::string text) { ends.push_back(text); });

    Type("ignored");  // nobody has the keyboard yet
    EXPECT_EQ(field.Text(), "");
    Tap({100, 40});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(Engine::Input::TextEntryActive());
    Type("Lí");
    Type("la");
    EXPECT_EQ(field.Text(), "Líla");
    EXPECT_EQ(Get<Engine::Label>("/Canvas/Name/Text").Text(), "Líla");
    EXPECT_FALSE(Get<Engine::Label>("/Canvas/Name/Hint").IsEnabled()) << "the placeholder hides";
    // The limit counts characters, not bytes: "Líla" is 4 characters in 5 bytes, so the B still
    // fits and both e's are dropped.
    Type("Bee");  // five characters at most
    EXPECT_EQ(field.Text(), "LílaB");
    Key(Engine::KeyCode::Backspace);
    Key(Engine::KeyCode::Backspace);
    EXPECT_EQ(field.Text(), "Líl") << "a character of two bytes goes as one";
    Key(Engine::KeyCode::Return);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_FALSE(Engine::Input::TextEntryActive());
    // One entry for each change of the text, so the shortened "Bee" gives a single one. The text
    // typed without focus and the Return add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Lí", "Líla", "LílaB", "Líla", "Líl"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Líl"}));
}

TEST_F(InputFieldTest, AnIntegerFieldKeepsDigitsAndAPressElsewhereEndsTheEdit) {
    StartScene(fieldScene);
    Engine::InputField& age = Get<Engine::InputField>("/Canvas/Age");
    Tap({100, 240});
    Type("-1a2.5");
    // A minus sign is kept only at the front: "-1a2.5" loses the letter and the point, and "7-7x"
    // becomes "77". SetText filters in the same way as typing.
    EXPECT_EQ(age.Text(), "-125");
    age.SetText("7-7x");
    EXPECT_EQ(age.Text(), "77");

    // A copy of a field being typed into starts without the keyboard, and leaves it with the first.
    Engine::Entity& copy = Engine().Instantiate(At("/Canvas/Age"), &At("/Canvas"));
    Frames(1);
    EXPECT_FALSE(copy.GetComponent<Engine::InputField>()->IsFocused());
    EXPECT_EQ(copy.GetComponent<Engine::InputField>()->Text(), "77");
    EXPECT_TRUE(age.IsFocused());
    EXPECT_TRUE(Engine::Input::TextEntryActive());

    Tap({1000, 900});  // on nothing
    Frames(1);
    // Losing focus this way must also switch text entry off, just as Return does.
    EXPECT_FALSE(age.IsFocused());
    EXPECT_FALSE(Engine::Input::TextEntryActive());
}

}  // namespace
}  // namespace Tests
