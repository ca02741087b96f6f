#pragma once

namespace GameCore {

/// The languages, the translations asset and its records.
void RegisterLocalizationTypes();

}  // namespace GameCore
