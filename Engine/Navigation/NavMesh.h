#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

/// Where a query met the navigation mesh.
struct NavMeshHit {
    glm::vec3 position{0};
    /// From the point asked about, in metres.
    float distance = 0;
    /// The area the point lies in, as a mask (bit n for area n).
    int mask = 0;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A path over the mesh: the points where it turns, from the start to its end, which is the goal for
/// a complete path and the reachable point nearest the goal for a partial one.
class NavMeshPath {
public:
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// The length along the corners.
    float Length() const;
};

/// Queries on the navigation meshes the running scene's surfaces have baked (see NavMeshSurface).
/// Area masks have bit n for area n; area 0 is where the land is walkable. Without a mesh every query
/// finds nothing.
class NavMesh {
public:
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;

    /// The point of the mesh nearest `point` within maxDistance, on the areas of the mask. A max
    /// distance of the largest float searches everywhere.
    static std::optional<NavMeshHit> SamplePosition(glm::vec3 point, float maxDistance, int areaMask);
    /// Finds a path between two points, each of which must lie on the mesh (within an agent's reach of
    /// it). True for a complete or partial path; false, with no corners, when there is none.
    static bool CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavMeshPath& path);
    /// A random point of the mesh reachable from the mesh point nearest `center` (within `radius`),
    /// about `radius` away from it at most; from the run's random numbers.
    static std::optional<glm::vec3> RandomPoint(glm::vec3 center, float radius, int areaMask);
    /// Whether any surface holds a baked mesh.
    static bool HasData();
};

}  // namespace Engine
