// Laying out a label's worth of rich text, as a label does whenever its text or an atlas changes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/TextLayout.h"

namespace {

// About 200 characters as a reader sees them, with bold, colours, a size change and a sprite.
constexpr const char* kParagraph =
    "<b>Welcome to the isles!</b> Eat the <color=#3FA34D>green grass</color> by the shore, help the "
    "villagers and gather a herd. Wolves come at <color=red>night</color>, so keep your young "
    "close. <size=40>Wool</size> buys you <sprite name=coin> and finer coats for the whole herd, in every "
    "colour.";

void BM_LayOutRichParagraph(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    Engine::TextStyle style;
    style.size = 32;
    Engine::LayOutText(kParagraph, style, 600);  // the glyphs are drawn once, outside the timing
    for (auto _ : state) {
        Engine::TextLayout layout = Engine::LayOutText(kParagraph, style, 600);
        benchmark::DoNotOptimize(layout.quads.data());
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(Engine::StripRichText(kParagraph).size()));
}
BENCHMARK(BM_LayOutRichParagraph);

}  // namespace
