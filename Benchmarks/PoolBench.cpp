// Handing a pooled instance out and taking it back, the round trip loot and sound emitters make.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace {

void PoolPopAndPush(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    // The process id keeps benchmarks running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("alpaca-pool-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(root / "Templates");
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Templates" / "Coin.yaml")
        << "entity:\n  name: Coin\n  components: [SpawnedObject: {}]\n";
    // The key here must be the one popped in the loop below.
    std::ofstream(root / "Data" / "Pool.yaml") << "GameCore.PoolSettingsData:\n  Settings: [{Key: coin, "
                                                  "Template: $Templates/Coin, startCount: 1}]\n";
    std::ofstream(root / "Scenes" / "Bench.yaml")
        << "entities:\n  - name: Pool\n    components: [GameCore.Pool: {data: $Data/Pool}]\n";
    {
        // The inner block ends the runtime before its folder is removed.
        Engine::Runtime::Options options;
        options.resources = root;
        Engine::Runtime runtime(options);
        runtime.LoadScene("Bench");
        // A frame passes before the pool is used, so the work done in it is not timed.
        runtime.Frame(1.0f / 60.0f);
        auto* pool = runtime.ActiveScene().Find("/Pool")->GetComponent<GameCore::Pool>();
        // Made once, so that building the string is not part of the measured round trip.
        const std::string key = "coin";
        for (auto _ : state) {
            // Each pass gives back the coin it took, so no more than one is out at a time and the
            // start count of 1 matches the demand.
            GameCore::SpawnedObject* coin = pool->Pop(key, nullptr);
            pool->Despawn(coin);
        }
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(PoolPopAndPush);

}  // namespace
