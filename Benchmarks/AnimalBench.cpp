/*
 * Measures how the frame time of the real game scene grows with the number of walking animals. The
 * scene is loaded and the animals are placed before timing starts; each timed pass then steers all
 * of them and runs one frame.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Animals/Animal.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Runtime/Runtime.h"

namespace {

/// One frame of one physics step (0.02 s) of the game scene with so many more animals walking over
/// the island's hills, woods and beaches, each turning a little every frame, besides the player's.
void IslandAnimalsFrame(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Game");
    Engine::Scene& scene = runtime.ActiveScene();
    const Engine::Terrain& terrain = *scene.Find("/Island")->GetComponent<Engine::Terrain>();
    std::vector<Engine::Animal*> animals;
    for (int i = 0; i < state.range(0); ++i) {
        // Ten animals to a row, 12 apart in x, with rows 25 apart in z: number 0 stands at (-60,
        // -60) and number 49 at (48, 40).
        const float x = -60 + static_cast<float>(i % 10) * 12, z = -60 + static_cast<float>(i / 10) * 25;
        Engine::Entity& entity = scene.CreateEntity("Walker" + std::to_string(i));
        entity.SetLayer(9);
        entity.GetTransform().SetPosition({x, terrain.SampleHeight(x, z) + 0.1f, z});
        animals.push_back(entity.AddComponent<Engine::Animal>());
    }
    // One frame runs untimed, so first-frame work of the new animals stays out of the measurement.
    runtime.Frame(0.02f);
    float heading = 0;
    for (auto _ : state) {
        heading += 0.01f;
        for (size_t i = 0; i < animals.size(); ++i) {
            // Neighbours head one radian apart, so the animals spread out instead of walking as
            // one block.
            const float a = heading + static_cast<float>(i);
            animals[i]->Move({std::sin(a), 0, std::cos(a)}, true);
        }
        runtime.Frame(0.02f);
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The run with 0 is the baseline; the difference to 50 is the cost of the added animals.
BENCHMARK(IslandAnimalsFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
