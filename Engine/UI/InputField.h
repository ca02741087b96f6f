#pragma once
#include <string>

#include "Engine/UI/Selectable.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class Label;

/// A line of text the player types into. A click gives it the keyboard: the input door's text
/// entry begins, typed text is added (up to `characterLimit` characters when that is above 0; for
/// IntegerNumber only digits, and a minus sign first), Backspace takes the last character away, and
/// Return, Escape or a press elsewhere ends the edit. Its `textComponent` shows the text with a
/// blinking caret while focused; `placeholder` shows while the text is empty.
class InputField : public Selectable, public IPointerClick {
public:
    enum class ContentType { Standard, IntegerNumber };
    static void Describe(Type<InputField>& type);
    static void RegisterEnums();

    const std::string& Text() const { return _text; }
    /// The label that shows the text; null when none is set.
    Label* TextComponent() const;
    /// Filtered by the content type and the limit; raises `onValueChanged` when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    bool IsFocused() const { return _live.focused; }
    /// Takes the keyboard.
    void ActivateInputField();
    /// Gives the keyboard back and raises `onEndEdit`.
    void DeactivateInputField();
    WiredEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    WiredEvent<std::string>& OnEndEdit() { return _onEndEdit; }

    void PointerClick(PointerEventData& event) override;
    void Woken() override;
    void EveryFrame() override;
    void Disabled() override;

private:
    std::string Filtered(std::string_view text) const;
    void Change(std::string text, bool notify);
    void Show();

    Ref<Label> _textComponent;
    Ref<Graphic> _placeholder;
    std::string _text;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    float _caretBlinkRate = 0.85f;  // blinks a second
    Color _caretColor{0.2f, 0.16f, 0.12f, 1};
    WiredEvent<std::string> _onValueChanged;
    WiredEvent<std::string> _onEndEdit;
    /// The keyboard, which a copy starts without.
    struct Live {
        bool focused = false;
        float blink = 0;
        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) = delete;
    };
    Live _live;
};

}  // namespace Engine
