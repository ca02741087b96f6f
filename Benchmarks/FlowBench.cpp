/*
 * Measures what waiting routines and running tweens cost per frame. Both benchmarks build a
 * BenchEngine, start the given number of routines or tweens on its host, and then time whole
 * frames. The work never finishes by itself, so each timed frame carries the same load.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine/Flow/Tween.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Register.h"

namespace {

class BenchHost : public Engine::Component {};

/// An engine on an empty scene with one host; nothing is read from disk.
struct BenchEngine {
    // The host is created in the runtime's scene, so runtime must stay declared before host:
    // members are initialized in that order.
    BenchEngine()
        : runtime(Options()), host(*runtime.ActiveScene().CreateEntity("Host").AddComponent<BenchHost>()) {}
    // Evaluated as the runtime's constructor argument, so BenchHost is registered before the
    // engine starts.
    static Engine::Runtime::Options Options() {
        static const bool registered = [] {
            Engine::Register<BenchHost>("Bench.Host");
            return true;
        }();
        (void)registered;
        Engine::Runtime::Options options;
        options.resources = std::filesystem::temp_directory_path() / "alpaca-bench-empty";
        return options;
    }
    Engine::Runtime runtime;
    BenchHost& host;
};

Engine::Routine EveryFrame() {
    while (true)
        co_await Engine::NextFrame();
}

// Each routine waits one frame, so every one of them resumes in every frame.
void BM_RoutineFrame(benchmark::State& state) {
    BenchEngine engine;
    for (int64_t i = 0; i < state.range(0); ++i)
        engine.host.StartRoutine(EveryFrame());
    for (auto _ : state)
        engine.runtime.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutineFrame)->Arg(1000);

void BM_TweenFrame(benchmark::State& state) {
    BenchEngine engine;
    // Sized once and never grown, since each tween keeps a reference to its element.
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& value : values) {
        Engine::Tweens::Value(0, 1, 1, [&value](float v) { value = v; })
            .SetTarget(engine.host)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state)
        engine.runtime.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

}  // namespace
