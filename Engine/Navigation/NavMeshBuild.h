#pragma once
// The bake: what it takes from the scene, and the tiles it makes of it. Internal to Engine/Navigation.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Navigation/NavMeshData.h"

namespace Engine {

class Entity;
class Terrain;

namespace Detail {

struct NavMeshGeometry {
    /// A convex volume as a triangle soup in world space: nothing in it or on it is walkable.
    struct Solid {
        std::vector<glm::vec3> triangles;
        glm::vec3 min{0}, max{0};
    };
    /// Ground below `level` within the square is under water.
    struct WaterArea {
        float level = 0;
        glm::vec2 min{0}, max{0};
    };
    std::vector<const Terrain*> terrains;
    std::vector<Solid> solids;
    std::vector<WaterArea> waters;

    void AddSolid(std::vector<glm::vec3> triangles);
};

/// Gathers, from these roots and their active descendants, the terrains and static solid colliders
/// on the layers of the mask, every NavMeshObstacle and every water.
NavMeshGeometry CollectGeometry(const std::vector<Entity*>& roots, uint32_t layerMask);

/// Bakes the tiles, the query and the crowd. Throws std::invalid_argument for settings that cannot be
/// baked and std::runtime_error when a step of the bake fails.
std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshSettings& settings,
                                              const NavMeshGeometry& geometry);

}  // namespace Detail
}  // namespace Engine
