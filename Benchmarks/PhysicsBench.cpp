#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Runtime/Runtime.h"

namespace {

Engine::Runtime::Options gameOptions() {
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    return options;
}

/// One physics step of 200 balls and boxes settling on the island of the game scene (its 128 by 128
/// cells of terrain as the ground). They start 4 m above the ground, 3 m apart, in 20 rows of 10
/// around the island's middle; every 150 steps (3 s), by when they have fallen, landed and begun to
/// roll or rest, they are put back up, so that every kind of step is measured in its share.
void IslandBodiesStep(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(gameOptions());
    runtime.LoadScene("Game");
    Engine::Scene& scene = runtime.ActiveScene();
    Engine::Entity& island = *scene.Find("/Island");
    island.AddComponent<Engine::TerrainCollider>();
    const Engine::Terrain& terrain = *island.GetComponent<Engine::Terrain>();
    struct Body {
        Engine::Entity* entity;
        Engine::Rigidbody* body;
        glm::vec3 start;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < 200; ++i) {
        const float x = -30 + static_cast<float>(i % 20) * 3, z = -15 + static_cast<float>(i / 20) * 3;
        const glm::vec3 start(x, terrain.SampleHeight(x, z) + 4, z);
        Engine::Entity& entity = scene.CreateEntity("Body" + std::to_string(i));
        entity.GetTransform().SetPosition(start);
        if (i % 2) {
            entity.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        } else {
            entity.AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        }
        auto* body = entity.AddComponent<Engine::Rigidbody>();
        body->SetAngularDrag(0.5f);
        bodies.push_back({&entity, body, start});
    }
    Engine::PhysicsWorld& world = runtime.GetPhysics();
    world.Step();
    size_t pairs = 0, steps = 0;
    for (auto _ : state) {
        world.Step();
        pairs += world.PairCount();
        if (++steps % 150 == 0) {
            state.PauseTiming();
            for (const Body& b : bodies) {
                b.entity->GetTransform().SetPosition(b.start);
                b.entity->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
                b.body->SetVelocity(glm::vec3(0));
                b.body->SetAngularVelocity(glm::vec3(0));
                b.body->WakeUp();
            }
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    state.counters["pairs"] = static_cast<double>(pairs) / static_cast<double>(std::max<size_t>(steps, 1));
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(IslandBodiesStep)->Unit(benchmark::kMicrosecond);

/// Making the island's terrain collider: 32768 triangles and their tree.
void IslandTerrainCollider(benchmark::State& state) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime runtime(gameOptions());
    runtime.LoadScene("Game");
    Engine::Entity& island = *runtime.ActiveScene().Find("/Island");
    for (auto _ : state) {
        auto* collider = island.AddComponent<Engine::TerrainCollider>();
        runtime.GetPhysics().SyncTransforms();
        state.PauseTiming();
        runtime.DestroyNow(*collider);
        runtime.Frame(0.02f);  // frees what was destroyed
        state.ResumeTiming();
    }
}
BENCHMARK(IslandTerrainCollider)->Unit(benchmark::kMillisecond);

}  // namespace
