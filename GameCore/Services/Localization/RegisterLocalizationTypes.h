#pragma once

namespace GameCore {

/// The languages, the translations asset and its records, the localized label.
void RegisterLocalizationTypes();

}  // namespace GameCore
