// What a busy screen of the interface costs a frame: building its triangles, a hit test, and the
// layout step over a grid of buttons with labels' stand-ins.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/InterfaceMesh.h"

namespace {

/// A screen canvas holding a grid of `count` buttons, each an image with a child image.
class InterfaceFixture {
public:
    // The count is part of the folder's name, so fixtures of different sizes do not write over
    // each other's scene.
    explicit InterfaceFixture(int count)
        : _root(std::filesystem::temp_directory_path() / ("alpaca-bench-ui-" + std::to_string(count))) {
        AlpacaGame::RegisterAllTypes();
        std::filesystem::create_directories(_root / "Scenes");
        std::ofstream scene(_root / "Scenes" / "Bench.yaml");
        scene << "entities:\n  - name: Canvas\n    components: [{Canvas: {}}]\n    children:\n"
                 "      - name: Grid\n        components:\n"
                 "          - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}\n"
                 "          - GridLayoutGroup: {cellSize: [60, 40], spacing: [4, 4]}\n        children:\n";
        for (int i = 0; i < count; ++i)
            scene
                << "          - {name: B" << i
                << ", components: [{RectTransform: {}}, {Image: {}}, {Button: {}}], children: [{name: Icon, "
                   "components: [{RectTransform: {sizeDelta: [20, 20]}}, {Image: {raycastTarget: "
                   "false}}]}]}\n";
        // Closed before the runtime loads it: until then part of the text may still sit in the
        // stream's buffer.
        scene.close();
        Engine::Runtime::Options options;
        options.resources = _root;
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::Interface::SetScreenSize({1920, 1080});
        runtime->LoadScene("Bench");
        // One frame runs here so that its first-time work falls outside the timed loops.
        runtime->Frame(1.0f / 60);
        // The canvas belongs to the runtime's scene and is good only as long as that runtime. The
        // path must match the name written into the scene above, as the result of Find is used
        // unchecked.
        canvas = runtime->ActiveScene().Find("/Canvas")->GetComponent<Engine::Canvas>();
    }
    ~InterfaceFixture() {
        // The runtime goes before the folder it was given as its resources; left to the member's
        // own destructor, it would outlive the files.
        runtime.reset();
        std::filesystem::remove_all(_root);
    }
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Canvas* canvas = nullptr;

private:
    std::filesystem::path _root;
};

void CanvasMesh(benchmark::State& state) {
    InterfaceFixture fixture(static_cast<int>(state.range(0)));
    Engine::InterfaceMesh mesh;
    for (auto _ : state) {
        Engine::BuildCanvasMesh(*fixture.canvas, mesh);
        benchmark::DoNotOptimize(mesh.indices.data());
    }
    // Read after the loop, so this is the count of the last build and not a sum over the passes.
    state.counters["draws"] = static_cast<double>(mesh.draws.size());
}
// 400 buttons, each with its icon, come to 800 images.
BENCHMARK(CanvasMesh)->Arg(400);

void HitTest(benchmark::State& state) {
    InterfaceFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Interface::Raycast({900, 500}));
}
BENCHMARK(HitTest)->Arg(400);

// Nothing changes between passes, so this times a layout that the fixture's frame has already
// settled once, not the first arrangement.
void LayoutStep(benchmark::State& state) {
    InterfaceFixture fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        Engine::Interface::Layout();
}
BENCHMARK(LayoutStep)->Arg(400);

}  // namespace
