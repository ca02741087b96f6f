/*
 * Keeps a label's text equal to the translation of its key. Enabling, a language change, a new key
 * and the frame update end in UpdateText, which asks the localization manager for the text and
 * writes it to the label. Both objects are looked up on first use and then kept in the component's
 * references.
 */
#include "GameCore/Services/Localization/LocalizeUIText.h"

#include "Engine/Core/Entity.h"

namespace GameCore {

void LocalizeUIText::Describe(Engine::Type<LocalizeUIText>& type) {
    type.Field("localizator", &LocalizeUIText::localizator)
        .Field("mText", &LocalizeUIText::mText)
        .Field("Id", &LocalizeUIText::Id)
        .Field("debug", &LocalizeUIText::debug)
        .Operation("UpdateText", &LocalizeUIText::UpdateText)
        .Operation("SetID", &LocalizeUIText::SetID)
        .Operation("Parse", &LocalizeUIText::Parse)
        .Property("ID", &LocalizeUIText::ID);
}

LocalizationManager& LocalizeUIText::Localizator() {
    if (!localizator) localizator = &LocalizationManager::instance();
    return *localizator;
}

Engine::Label& LocalizeUIText::Text() {
    if (!mText) mText = GetEntity().GetComponent<Engine::Label>();
    return *mText;
}

void LocalizeUIText::Enabled() {
    UpdateText();
    Localizator().OnLanguageChanged.Add(this, &LocalizeUIText::UpdateText);
}

void LocalizeUIText::Disabled() {
    // Tests the reference itself instead of calling Localizator(), so disabling does not look the
    // manager up just to unsubscribe from it.
    if (localizator) localizator->OnLanguageChanged.Remove(this, &LocalizeUIText::UpdateText);
}

void LocalizeUIText::UpdateText() {
    std::string text = Localizator().Localize(Id, debug);
    // Written only when it differs, so an unchanged label is not laid out again every frame.
    if (Text().Text() != text) Text().SetText(std::move(text));
}

void LocalizeUIText::SetID(std::string localizationID) {
    Id = std::move(localizationID);
    UpdateText();
}

void LocalizeUIText::Parse() {
    Localizator().ParseTranslations();
}

}  // namespace GameCore
