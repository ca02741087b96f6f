#pragma once
// A baked mesh with its query and its crowd, and the conversions to Detour. Included by
// Engine/Navigation sources only: nothing outside sees Recast or Detour.
#include <array>
#include <cstdint>
#include <vector>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

class NavMeshPath;
class Terrain;

namespace Detail {

/// What the bake was asked for, in metres and degrees.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentMaxClimb = 0.6f;
    float agentMaxSlope = 45;
    float cellSize = 0.5f;
    float cellHeight = 0.2f;
    int tileSize = 64;
    float minRegionArea = 2;
    int area = 0;
};

inline constexpr int maxAreas = 16;
inline constexpr int crowdCapacity = 1024;

/// A polygon's flags are one bit per area, so an area mask is an include mask.
inline unsigned short AreaFlags(int areaMask) {
    return static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu);
}

struct NavMeshData {
    NavMeshData() = default;
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;
    ~NavMeshData();

    NavMeshSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    /// The crowd's filters by slot; slot 0 takes all areas.
    std::vector<int> filterMasks;
    /// The ground that was baked, to set agents on it exactly.
    std::vector<Ref<Terrain>> terrains;
    glm::vec3 boundsMin{0}, boundsMax{0};
    int tiles = 0;
    int polygons = 0;

    /// The crowd's filter slot for an area mask, made when first asked for; -1 when all are taken.
    int FilterSlot(int areaMask);
    /// Half extents within which a point counts as on the mesh for an agent of this size.
    static glm::vec3 Reach(float radius, float height) {
        return {2 * radius + 0.1f, height, 2 * radius + 0.1f};
    }
    /// The polygon nearest the point within the half extents (measured from the ground under the mesh,
    /// where that is a terrain), and the point of the mesh on it; 0 when there is none.
    dtPolyRef Nearest(glm::vec3 point, glm::vec3 halfExtents, const dtQueryFilter& filter,
                      glm::vec3& nearest) const;
    /// A path between two points that each lie within `reach` of this mesh; false when one does not.
    bool Path(glm::vec3 from, glm::vec3 to, glm::vec3 reach, const dtQueryFilter& filter,
              NavMeshPath& path) const;
    /// The height of the baked ground under a point when it lies within the surface's climb of `y`.
    float GroundHeight(glm::vec3 point) const;
};

inline dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(AreaFlags(areaMask));
    return filter;
}

inline const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
inline glm::vec3 Vec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace Detail
}  // namespace Engine
