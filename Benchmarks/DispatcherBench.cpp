// One frame dispatcher pass over many registrants: what it costs to share one per-frame hook.
#include <benchmark/benchmark.h>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"

namespace {

// A registrant whose tick does almost nothing, which leaves the dispatcher's own cost as the main
// part of the time.
class Counter : public Engine::Component, public ITickeble {
public:
    TickebleManager* TickManager() const override { return TickebleManager::Instance(); }
    void OnTick() override { ++total; }
    long total = 0;
};

void DispatcherPass(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(Engine::Runtime::Options{});
    Engine::Entity& holder = runtime.ActiveScene().CreateEntity("Managers");
    auto* manager = holder.AddComponent<TickebleManager>();
    for (int64_t i = 0; i < state.range(0); ++i)
        manager->Add(holder.AddComponent<Counter>());
    // Calls the manager's hook directly instead of running a frame, so the rest of the engine
    // stays out of the time.
    for (auto _ : state)
        manager->EveryFrame();
    // Reports a rate per registrant, which makes the runs with 100 and 1000 comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DispatcherPass)->Arg(100)->Arg(1000);

}  // namespace
