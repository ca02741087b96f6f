#pragma once
#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// A 40 by 40 m field at 1 m above the sea, with a hill 3 m high around (-8, -8), a box 4 m square
/// and 3 m high standing at the origin, and an island beyond a flooded channel from x = 10 to 14.
class NavigationTest : public EngineTest {
protected:
    static float Ground(float x, float z);
    static constexpr float boxHalf = 2;

    /// Starts an engine on an empty scene and builds the field in it; bakes it unless told not to.
    void MakeField(bool bake = true);
    Engine::NavMeshSurface& Surface() { return *_surface; }
    Engine::NavMeshAgent& AddAgent(const std::string& name, glm::vec3 position);

private:
    Engine::NavMeshSurface* _surface = nullptr;
};

}  // namespace Tests
