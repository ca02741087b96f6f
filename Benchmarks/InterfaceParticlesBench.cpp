// What a burst of interface particles costs a frame once its pool is full: every particle moves,
// scales, turns and takes its colour, and the emitter walks its pool.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Interface.h"

namespace {

void ParticleFrame(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "alpaca-bench-particles";
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "Bench.yaml")
        << "entities:\n  - name: Canvas\n    components: [{Canvas: {}}]\n    children:\n"
           "      - name: Sparks\n        components:\n          - RectTransform: {}\n"
           "          - UIParticleSystem: {EmissionsPerSecond: "
        << state.range(0)
        << ", Lifetime: 1, Gravity: -0.1, Rotation: 90, SizeOverLifetime: [[0, 0.5], [1, 1.5]],"
           " ColorOverLifetime: {keys: [{time: 0, color: [1, 1, 0, 1]}, {time: 1, color: [1, 0, 0, 0]}]}}\n";
    auto runtime = std::make_unique<Engine::Runtime>(Engine::Runtime::Options{.resources = root});
    Engine::Interface::SetScreenSize({1920, 1080});
    runtime->LoadScene("Bench");
    for (int i = 0; i < 120; ++i)
        runtime->Frame(1.0f / 60);  // a full pool in flight
    for (auto _ : state)
        runtime->Frame(1.0f / 60);
    runtime.reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(ParticleFrame)->Arg(60)->Arg(300);

}  // namespace
