#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "GameCore/Services/Localization/LocalizeUIText.h"

namespace GameCore {

/// One face for a button and its caption, so a screen can set the words, their colour, their
/// translation key and whether it can be pressed without knowing how the button is built.
class ContentButton : public Engine::Component {
public:
    static void Describe(Engine::Type<ContentButton>& type);

    Engine::Button* button();
    bool interactable() { return Checked().Interactable(); }
    void SetInteractable(bool value) { Checked().SetInteractable(value); }
    Engine::WiredEvent<>& onClick() { return Checked().OnClick(); }
    /// Replaces the button's whole click event.
    void SetOnClick(const Engine::WiredEvent<>& value) { Checked().OnClick() = value; }
    void SetActive(bool active);
    Engine::Graphic* targetGraphic() { return Checked().TargetGraphic(); }
    std::string text() const;
    void SetText(std::string value);
    /// The translation component on the caption's entity.
    LocalizeUIText* localText();
    std::string textLocalizationID();
    void SetTextLocalizationID(std::string value);
    Engine::Color textColor() const;
    void SetTextColor(Engine::Color value);

private:
    Engine::Button& Checked();
    Engine::Label& Caption() const;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> textCompnent;
    Engine::Ref<LocalizeUIText> _localText;
};

}  // namespace GameCore
