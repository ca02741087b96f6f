/*
 * Edits a single line of text while the field has focus and shows it through a label and a
 * placeholder. Setters, typing and loading all pass their text through Filtered, so the limit and
 * content type hold whatever the source. Change stores, redraws and then notifies. Focus begins in
 * ActivateInputField and ends in DeactivateInputField, and EveryFrame calls the latter when
 * selection or interactability is lost, so the selection, text entry mode and `_live.focused` move
 * together.
 */
#include "Engine/UI/InputField.h"

#include <cmath>

#include "Engine/Data/Enums.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Label.h"

namespace Engine {
namespace {

/// Where each UTF-8 character begins: a byte that does not continue one.
bool startsCharacter(char c) {
    // Continuation bytes have the form 10xxxxxx: in C3 A9 the first byte starts the character and
    // the second does not.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

}  // namespace

void InputField::RegisterEnums() {
    Enums::Add<ContentType>("Engine.InputField.ContentType", {{"Standard", ContentType::Standard},
                                                              {"IntegerNumber", ContentType::IntegerNumber}});
}

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::_textComponent)
        .Field("placeholder", &InputField::_placeholder)
        .Field("text", &InputField::_text)
        .Field("characterLimit", &InputField::_characterLimit)
        .Field("contentType", &InputField::_contentType)
        .Field("caretBlinkRate", &InputField::_caretBlinkRate)
        .Field("caretColor", &InputField::_caretColor)
        .Field("onValueChanged", &InputField::_onValueChanged)
        .Field("onEndEdit", &InputField::_onEndEdit)
        .Property("text", &InputField::Text, &InputField::SetText)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Operation("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Operation("ActivateInputField", &InputField::ActivateInputField)
        .Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

std::string InputField::Filtered(std::string_view text) const {
    std::string kept;
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        // Takes whole characters, so the limit counts characters, not bytes, and never splits one.
        while (end < text.size() && !startsCharacter(text[end]))
            ++end;
        const std::string_view character = text.substr(i, end - i);
        i = end;
        if (_contentType == ContentType::IntegerNumber) {
            const char c = character[0];
            const bool digit = c >= '0' && c <= '9';
            // A minus is kept only in front: "12-3a" becomes "123". Rejected characters do not use
            // up the limit.
            if (!digit && !(c == '-' && kept.empty())) continue;
        } else if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) {
            continue;  // a line of text holds no control characters
        }
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit)) break;
        kept += character;
        ++count;
    }
    return kept;
}

Label* InputField::TextComponent() const {
    return _textComponent.Get();
}

void InputField::SetText(std::string text) {
    Change(Filtered(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Change(Filtered(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    Change(Filtered(_text), true);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    Change(Filtered(_text), true);
}

void InputField::Change(std::string text, bool notify) {
    // Unchanged text neither redraws nor notifies, so a listener that sets the same text again
    // ends there.
    if (text == _text) return;
    _text = std::move(text);
    Show();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::Show() {
    if (Label* label = _textComponent.Get()) {
        label->SetText(_text);
        // The caret shows for the first half of each period: at a rate of 2, a quarter second on,
        // a quarter off. A rate of zero or less keeps it on.
        const bool caretOn =
            _live.focused && (_caretBlinkRate <= 0 || std::fmod(_live.blink * _caretBlinkRate, 1.0f) < 0.5f);
        label->ShowCaret(caretOn, _caretColor);
    }
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

void InputField::Woken() {
    Selectable::Woken();
    // Loaded text is filtered directly, not through Change, so waking raises no event.
    _text = Filtered(_text);
    Show();
}

void InputField::ActivateInputField() {
    if (_live.focused || !IsInteractable()) return;
    _live.focused = true;
    _live.blink = 0;
    Interface::SetSelected(this);
    Input::BeginTextEntry();
    Show();
}

void InputField::DeactivateInputField() {
    if (!_live.focused) return;
    // Cleared first, so a nested call, for instance from an `onEndEdit` listener, returns at once.
    _live.focused = false;
    // Must come before the cast below, which would otherwise find this very field and leave text
    // entry on.
    if (Interface::Selected() == this) Interface::SetSelected(nullptr);
    // Another field that took the keyboard keeps the text entry on.
    if (!dynamic_cast<InputField*>(Interface::Selected())) Input::EndTextEntry();
    Show();
    _onEndEdit.Invoke(_text);
}

void InputField::PointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::EveryFrame() {
    if (!_live.focused) return;
    // This is how a field learns that another element took the selection.
    if (Interface::Selected() != this || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    std::string text = _text;
    if (Input::GetKeyDown(KeyCode::Backspace) && !text.empty()) {
        size_t cut = text.size() - 1;
        // Steps back to the start of the last character, so one press removes all its bytes.
        while (cut > 0 && !startsCharacter(text[cut]))
            --cut;
        text.erase(cut);
    }
    text += Input::TypedText();
    // Deletion and typing share one Change, so a frame raises `onValueChanged` at most once from
    // here. At the limit, Filtered drops the newest characters.
    Change(Filtered(text), true);
    _live.blink += Time::UnscaledDeltaTime();
    Show();
}

void InputField::Disabled() {
    // Ends editing first, so a focused field gives up the keyboard and raises `onEndEdit` even
    // when it is switched off.
    DeactivateInputField();
    Selectable::Disabled();
}

}  // namespace Engine
