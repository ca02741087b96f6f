// A localized label asks for its text every frame, so a lookup must stay far below a frame's budget:
// the language (stored, or the device's), then two table lookups.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Localization/LocalizationManager.h"

namespace {

void Localize(benchmark::State& state, bool chosen) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    GameCore::LocalizationManager& manager = GameCore::LocalizationManager::instance();
    if (chosen) manager.SetLanguage(GameCore::SystemLanguage::Russian);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.Localize("InterfaceSounds"));
}
BENCHMARK_CAPTURE(Localize, ChosenLanguage, true);
BENCHMARK_CAPTURE(Localize, DeviceLanguage, false);

}  // namespace
