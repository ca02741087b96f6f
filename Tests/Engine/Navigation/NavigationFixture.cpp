/*
 * Builds the field that the navigation tests share: terrain shaped by Ground, water, a box and a
 * surface, baked on request. MakeField must come before Surface and AddAgent, which use the
 * surface and the active scene it sets up.
 */
#include "Tests/Engine/Navigation/NavigationFixture.h"

#include <cmath>

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/Water.h"

namespace Tests {

float NavigationTest::Ground(float x, float z) {
    // The hill falls off as a bell curve: 3 m from its centre it is 3 · e^(-9/18), about 1.8 m
    // high.
    const float hill = 3 * std::exp(-((x + 8) * (x + 8) + (z + 8) * (z + 8)) / 18);
    return (x > 10 && x < 14 ? -2.0f : 1.0f) + hill;
}

void NavigationTest::MakeField(bool bake) {
    Write("Scenes/Main.yaml", "entities: []");
    Start().LoadScene("Main");
    Engine::Scene& scene = Engine().ActiveScene();

    Engine::Entity& ground = scene.CreateEntity("Ground");
    ground.GetTransform().SetPosition({-20, 0, -20});
    auto* terrain = ground.AddComponent<Engine::Terrain>();
    terrain->SetGrid(40, 1);
    terrain->SetHeightFunction(Ground);

    scene.CreateEntity("Sea").AddComponent<Engine::Water>();

    Engine::Entity& box = scene.CreateEntity("Box");
    // Centred at 2.5 and 3 high, the box spans y = 1 to 4 and so stands on the ground.
    box.GetTransform().SetPosition({0, 2.5f, 0});
    box.AddComponent<Engine::BoxCollider>()->SetSize({2 * boxHalf, 3, 2 * boxHalf});

    _surface = scene.CreateEntity("Navigation").AddComponent<Engine::NavMeshSurface>();
    if (bake) _surface->BuildNavMesh();
}

Engine::NavMeshAgent& NavigationTest::AddAgent(const std::string& name, glm::vec3 position) {
    Engine::Entity& entity = Engine().ActiveScene().CreateEntity(name);
    entity.GetTransform().SetPosition(position);
    return *entity.AddComponent<Engine::NavMeshAgent>();
}

}  // namespace Tests
