/*
 * Registers the localization types with the engine under fixed names.
 */
#include "GameCore/Services/Localization/RegisterLocalizationTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Localization/LocalizationManager.h"
#include "GameCore/Services/Localization/LocalizeUIText.h"

namespace GameCore {

void RegisterLocalizationTypes() {
    using Engine::Register;
    // Fills in the enum names that Languages::Parse and Languages::Name look up, so both depend on
    // this call having run.
    Languages::Register();
    Register<LocalizationKey>("GameCore.LocalizationKey");
    Register<LanguageItems>("GameCore.LanguageItems");
    Register<LocalizationManager>("GameCore.LocalizationManager");
    Register<LocalizeUIText>("GameCore.LocalizeUIText");
}

}  // namespace GameCore
