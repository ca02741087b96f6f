#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Loading/Template.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"

namespace {

/// One headless frame (of one physics step, 0.02 s) of the shipped world with so many more wild
/// creatures about the home island, each wandering, noticing and thinking as in play.
void GameFrame(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Game");
    Engine::Template& wild = runtime.Assets().Load<Engine::Template>("Templates/Creatures/WildAlpaca");
    Engine::Random& random = runtime.GetRandom();
    for (int i = 0; i < state.range(0); ++i) {
        const glm::vec3 around(random.Range(-90.0f, 90.0f), 0, random.Range(-150.0f, 30.0f));
        const auto point = Engine::NavMesh::SamplePosition(around, 40, Engine::NavMesh::AllAreas);
        if (!point) continue;
        Engine::Entity& creature = runtime.Instantiate(wild.Root());
        creature.GetTransform().SetPosition(point->position);
    }
    for (int i = 0; i < 50; ++i)
        runtime.Frame(0.02f);
    for (auto _ : state)
        runtime.Frame(0.02f);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GameFrame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
