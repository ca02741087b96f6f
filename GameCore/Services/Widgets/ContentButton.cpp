/*
 * Forwards each call to one of three parts: the button, the caption label or the caption's
 * translation component. The button and the translation component are looked up when first needed
 * and then kept, while the caption has no lookup and must be set in its field. Calls that need a
 * part go through a Checked helper instead of using the raw pointer.
 */
#include "GameCore/Services/Widgets/ContentButton.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void ContentButton::Describe(Engine::Type<ContentButton>& type) {
    using Self = ContentButton;
    type.Field("_button", &Self::_button)
        .Field("textCompnent", &Self::textCompnent)
        .Field("_localText", &Self::_localText)
        .Property("button", &Self::button)
        .Property("interactable", &Self::interactable, &Self::SetInteractable)
        .Operation("SetActive", &Self::SetActive)
        .Property("targetGraphic", &Self::targetGraphic)
        .Property("text", &Self::text, &Self::SetText)
        .Property("localText", &Self::localText)
        .Property("textLocalizationID", &Self::textLocalizationID, &Self::SetTextLocalizationID)
        .Property("textColor", &Self::textColor, &Self::SetTextColor);
}

Engine::Button* ContentButton::button() {
    // A button set in the field wins; the entity is searched only while the reference is empty.
    if (!_button) _button = GetEntity().GetComponent<Engine::Button>();
    return _button.Get();
}

Engine::Button& ContentButton::Checked() {
    // The qualifier is needed because the member of the same name hides the free function.
    return GameCore::Checked(button());
}

Engine::Label& ContentButton::Caption() const {
    return GameCore::Checked(textCompnent.Get());
}

void ContentButton::SetActive(bool active) {
    // Switches the entity as a whole, unlike SetInteractable, which changes only the button.
    GetEntity().SetActive(active);
}

std::string ContentButton::text() const {
    return Caption().Text();
}

void ContentButton::SetText(std::string value) {
    Caption().SetText(std::move(value));
}

LocalizeUIText* ContentButton::localText() {
    // Searches the caption's entity, which may differ from this one. Storing the result is why
    // this method is not const, and neither are the calls that use it.
    if (!_localText) _localText = Caption().GetEntity().GetComponent<LocalizeUIText>();
    return _localText.Get();
}

std::string ContentButton::textLocalizationID() {
    // Asks through localText() and not the field, so the lookup also happens when the ID is the
    // first thing read.
    return GameCore::Checked(localText()).ID();
}

void ContentButton::SetTextLocalizationID(std::string value) {
    GameCore::Checked(localText()).SetID(std::move(value));
}

Engine::Color ContentButton::textColor() const {
    return Caption().GetColor();
}

void ContentButton::SetTextColor(Engine::Color value) {
    Caption().SetColor(value);
}

}  // namespace GameCore
