#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Services/Localization/LocalizationManager.h"

namespace GameCore {

/// A label that shows the translation of its key in the current language: at once when enabled or
/// when the language changes, and again every frame.
class LocalizeUIText : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizeUIText>& type);

    void Enabled() override;
    void Disabled() override;
    void EveryFrame() override { UpdateText(); }

    void UpdateText();
    void SetID(std::string localizationID);
    const std::string& ID() const { return Id; }
    /// Imports the translations table into the asset, as the authoring run does.
    void Parse();

private:
    /// The one translations asset unless another is set.
    LocalizationManager& Localizator();
    /// The label of this entity unless another is set.
    Engine::Label& Text();

    Engine::Ref<LocalizationManager> localizator;
    Engine::Ref<Engine::Label> mText;
    std::string Id;
    bool debug = false;
};

}  // namespace GameCore
