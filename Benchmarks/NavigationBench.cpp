/*
 * Times three navigation jobs on the shipped game scene: baking the mesh, finding paths over it,
 * and running frames with a crowd of agents. Each benchmark makes its own runtime and loads the
 * scene before anything else, because the point sampling and path queries go through static
 * NavMesh calls that name no surface. Points come from a fixed seed, so that runs can be compared,
 * and are gathered before the timed loop starts.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Runtime/Runtime.h"

namespace {

Engine::Runtime::Options gameOptions() {
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    return options;
}

// Loads the scene as a side effect, which is all that some callers want of it. The surface belongs
// to the scene, so the reference must not outlive the runtime, and the scene must hold a
// Navigation entity with a surface.
Engine::NavMeshSurface& gameSurface(Engine::Runtime& runtime) {
    runtime.LoadScene("Game");
    return *runtime.ActiveScene().Find("/Navigation")->GetComponent<Engine::NavMeshSurface>();
}

/// Points on the island's mesh, the same every run.
std::vector<glm::vec3> meshPoints(int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-140, 140);
    std::vector<glm::vec3> points;
    while (static_cast<int>(points.size()) < count) {
        // Braces evaluate their items left to right, so x is drawn before z and the sequence stays
        // fixed.
        const auto hit = Engine::NavMesh::SamplePosition({place(random), 30, place(random)}, 40,
                                                         Engine::NavMesh::AllAreas);
        // A miss is simply drawn again, so the loop ends only once a loaded mesh has given enough
        // hits.
        if (hit) points.push_back(hit->position);
    }
    return points;
}

/// The whole bake of the game scene's island (320 m square of terrain, its trees and rocks) at the
/// shipped settings, 0.5 m cells in tiles of 64.
void IslandNavMeshBake(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(gameOptions());
    Engine::NavMeshSurface& surface = gameSurface(runtime);
    for (auto _ : state)
        surface.BuildNavMesh();
    state.counters["tiles"] = surface.TileCount();
    state.counters["polygons"] = surface.PolygonCount();
}
BENCHMARK(IslandNavMeshBake)->Unit(benchmark::kMillisecond);

/// A path between two random points of the island, corners included.
void IslandNavMeshPath(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(gameOptions());
    gameSurface(runtime);
    const std::vector<glm::vec3> points = meshPoints(64);
    Engine::NavMeshPath path;
    size_t i = 0, corners = 0;
    for (auto _ : state) {
        // Start and end never share an index: they differ by 6i + 3, which is odd and so no
        // multiple of 64. Pass 0 goes from point 0 to 3, pass 1 from 1 to 10.
        Engine::NavMesh::CalculatePath(points[i % 64], points[(i * 7 + 3) % 64], Engine::NavMesh::AllAreas,
                                       path);
        corners += path.corners.size();
        ++i;
    }
    // The average per path; the maximum keeps the division valid when no pass has run.
    state.counters["corners"] = static_cast<double>(corners) / static_cast<double>(std::max<size_t>(i, 1));
}
BENCHMARK(IslandNavMeshPath)->Unit(benchmark::kMicrosecond);

/// One frame of 100 agents walking across the island to random points of it.
void IslandAgentsFrame(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(gameOptions());
    gameSurface(runtime);
    // The first 100 points are where the agents start, the other 100 their first destinations.
    const std::vector<glm::vec3> points = meshPoints(200);
    std::vector<Engine::NavMeshAgent*> agents;
    for (int i = 0; i < 100; ++i) {
        Engine::Entity& entity = runtime.ActiveScene().CreateEntity("Agent");
        entity.GetTransform().SetPosition(points[i]);
        agents.push_back(entity.AddComponent<Engine::NavMeshAgent>());
        agents.back()->SetDestination(points[100 + i]);
    }
    int frames = 0;
    for (auto _ : state) {
        // A pass is a whole runtime frame, so the figure holds the scene's other work as well as
        // the agents'.
        runtime.Frame(1.0f / 60.0f);
        if (++frames % 600 == 0) {
            for (size_t i = 0; i < agents.size(); ++i)
                agents[i]->SetDestination(points[(i + static_cast<size_t>(frames)) % points.size()]);
        }
    }
}
BENCHMARK(IslandAgentsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
