#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"
#include "Engine/Window/Window.h"

namespace {

/// The islands' scene at 1280x720 with its shadow pass, on whatever GL the machine has (llvmpipe
/// without a GPU). View 0 is the scene's opening view, 1 looks over the whole home island from the
/// south, 2 at the second island from above the sea. Reports frames per second and the triangles
/// drawn.
void IslandFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AlpacaGame::RegisterAllTypes();
    Engine::Window window(Engine::Window::Options{"bench", 1280, 720, true, false});
    Engine::Renderer renderer(window);
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Game");
    for (int i = 0; i < 30; ++i)  // the follow camera settles behind the alpaca
        runtime.Frame(1.0f / 60.0f);
    Engine::Transform& camera = runtime.ActiveScene().Find("/CameraRig/Pivot/Boom/Lens")->GetTransform();
    if (state.range(0) == 1) {
        camera.SetPosition({-20, 95, -235});
        camera.SetRotation(Engine::Euler(22, 4, 0));
    } else if (state.range(0) == 2) {
        camera.SetPosition({210, 35, -230});
        camera.SetRotation(Engine::Euler(18, 140, 0));
    }
    for (auto _ : state) {
        renderer.Draw();
        renderer.ReadPixels();  // waits for the picture, as showing it would
    }
    // ALPACA_BENCH_SHOTS=folder keeps the measured picture, to look at what the figures are for.
    if (const char* shots = std::getenv("ALPACA_BENCH_SHOTS"))
        Engine::SavePng(renderer.ReadPixels(),
                        std::filesystem::path(shots) / ("island-" + std::to_string(state.range(0)) + ".png"));
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["shadowTriangles"] = static_cast<double>(renderer.LastFrame().shadowTriangles);
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
}
BENCHMARK(IslandFrame)->ArgName("view")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
