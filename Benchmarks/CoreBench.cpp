// The costs the engine's design promises: a wired raise near a plain call, the per-frame hooks near a
// plain virtual loop, and template copies cheap enough to make at play time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Loading/Template.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Register.h"
#include "Engine/Wiring/WiredEvent.h"

namespace {

// Serves both the wired call and the template copies. The scene wires onValue to Add on the same
// component, so raising the event with 1 adds 1 to total.
class Adder : public Engine::Component {
public:
    // Data files can name only what is described here: the scene text below uses both "onValue"
    // and "Add".
    static void Describe(Engine::Type<Adder>& type) {
        type.Field("onValue", &Adder::onValue).Operation("Add", &Adder::Add);
    }
    void Add(int amount) { total += amount; }
    void EveryFrame() override { ++total; }
    Engine::WiredEvent<int> onValue;
    long total = 0;
};

/// As small a component as can have a per-frame hook.
class Ticker : public Engine::Component {
public:
    void EveryFrame() override { ++total; }
    long total = 0;
};

// The loops read one cache line per such component; a larger object base would make it two.
static_assert(sizeof(Ticker) <= 64);

// The yardstick for Ticker: the same counter behind a virtual call, but without the engine.
struct Plain {
    virtual ~Plain() = default;
    virtual void Update() { ++total; }
    long total = 0;
};

/// A temporary Resources folder with one scene and one template, and an engine on it.
class Fixture {
public:
    // Writes the files first and starts the engine on them afterwards. The scene holds the entity
    // Wired plus the given number of entities with one Ticker each.
    Fixture(int components) {
        AlpacaGame::RegisterAllTypes();
        Engine::Register<Adder>("Bench.Adder");
        Engine::Register<Ticker>("Bench.Ticker");
        // The process id keeps benchmark processes that run at the same time out of each other's
        // folders.
        _root = std::filesystem::temp_directory_path() / ("alpaca-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "Scenes");
        std::filesystem::create_directories(_root / "Templates");
        std::ofstream scene(_root / "Scenes" / "Bench.yaml");
        scene << "entities:\n  - name: Wired\n    components:\n      - Adder:\n          onValue:\n"
                 "            - {target: \".:Adder\", call: Add}\n";
        for (int i = 0; i < components; ++i)
            scene << "  - {name: E" << i << ", components: [{Ticker: {}}]}\n";
        // Closing flushes the text to disk; the engine would otherwise read an incomplete file.
        scene.close();
        std::ofstream copy(_root / "Templates" / "Ten.yaml");
        copy << "entity:\n  name: Ten\n  components: [{Adder: {}}]\n  children:\n";
        // Nine children and the root make ten entities, each with one Adder.
        for (int i = 0; i < 9; ++i)
            copy << "    - {name: C" << i << ", components: [{Adder: {}}]}\n";
        copy.close();
        Engine::Runtime::Options options;
        options.resources = _root;
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->LoadScene("Bench");
    }
    ~Fixture() {
        // The engine goes before its folder, so it never runs on files that have been removed.
        runtime.reset();
        std::filesystem::remove_all(_root);
    }
    std::unique_ptr<Engine::Runtime> runtime;

private:
    std::filesystem::path _root;
};

void FunctionCall(benchmark::State& state) {
    long total = 0;
    std::function<void(int)> call = [&total](int amount) { total += amount; };
    // Hides the stored target from the optimizer, so the loop measures a real call through
    // std::function.
    benchmark::DoNotOptimize(call);
    for (auto _ : state) {
        call(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(FunctionCall);

// To be read against FunctionCall: both add 1 to a counter, here by way of the wiring loaded from
// the scene.
void WireRaise(benchmark::State& state) {
    Fixture fixture(0);
    auto* adder = fixture.runtime->ActiveScene().Find("/Wired")->GetComponent<Adder>();
    for (auto _ : state) {
        adder->onValue.Invoke(1);
        // Forces the counter's new value out to memory in each pass, so the additions cannot be
        // merged into one.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(adder->total);
}
BENCHMARK(WireRaise);

// One pass updates all objects. The count matches that of ComponentFrame, so the two times can be
// compared directly.
void VirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Plain>> objects;
    for (int64_t i = 0; i < state.range(0); ++i)
        objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        for (auto& object : objects)
            object->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(VirtualLoop)->Arg(10000);

// Times the whole frame, not just the hooks, so the engine's fixed work per frame is included.
void ComponentFrame(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fixture.runtime->Frame(1.0f / 60.0f);
}
BENCHMARK(ComponentFrame)->Arg(10000);

void TemplateCopy(benchmark::State& state) {
    Fixture fixture(0);
    // Loaded before the loop, so reading and parsing the file is not part of the time.
    auto& ten = fixture.runtime->Assets().Load<Engine::Template>("Templates/Ten");
    for (auto _ : state) {
        Engine::Entity& copy = fixture.runtime->Instantiate(ten.Root());
        // Each copy is destroyed in the pass that made it, so the scene does not grow with the
        // number of passes.
        fixture.runtime->DestroyNow(copy);
        // No frame runs in this loop, so the end-of-frame work is called by hand.
        Engine::Lifecycle::EndOfFrame();
    }
}
BENCHMARK(TemplateCopy);

}  // namespace

BENCHMARK_MAIN();
