#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Window/Window.h"

namespace {

/// The island scene at 1280x720 with its shadow pass, on whatever GL the machine has (llvmpipe
/// without a GPU). Reports frames per second and the triangles drawn.
void IslandFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AlpacaGame::RegisterAllTypes();
    Engine::Window window(Engine::Window::Options{"bench", 1280, 720, true, false});
    Engine::Renderer renderer(window);
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Island");
    runtime.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        renderer.Draw();
        renderer.ReadPixels();  // waits for the picture, as showing it would
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["shadowTriangles"] = static_cast<double>(renderer.LastFrame().shadowTriangles);
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
}
BENCHMARK(IslandFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
