/*
 * Answers position, path and random point queries from the baked surfaces of the running
 * Navigation; with none running the list is empty and the queries find nothing. SamplePosition
 * compares the surfaces and keeps the nearest hit, while CalculatePath picks one surface by the
 * start and routes on that alone. RandomPoint starts from SamplePosition's hit and then draws
 * points around it. The area mask becomes a Detour filter that the lookups share.
 */
#include "Engine/Navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

/// Beyond this the mesh's float positions lose the centimetres; a point so far finds nothing.
constexpr float farthest = 1e7f;

bool usable(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) < farthest &&
           std::fabs(p.y) < farthest && std::fabs(p.z) < farthest;
}

std::vector<NavMeshSurface*> surfaces() {
    Navigation* navigation = Navigation::Running();
    return navigation ? navigation->BakedSurfaces() : std::vector<NavMeshSurface*>{};
}

// The cap is the largest float below 1, so a draw of exactly 1 still lands inside the range.
float randomFraction() {
    // Detour wants [0, 1).
    return std::min(Runtime::Current().GetRandom().Value(), 0.99999994f);
}

}  // namespace

float NavMeshPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(glm::vec3 point, float maxDistance, int areaMask) {
    // Written as a negation so that NaN is refused along with negative distances; infinity passes
    // and is cut down by the span below.
    if (!usable(point) || !(maxDistance >= 0)) return std::nullopt;
    const dtQueryFilter filter = Detail::FilterFor(areaMask);
    std::optional<NavMeshHit> best;
    for (NavMeshSurface* surface : surfaces()) {
        const Detail::NavMeshData& data = *surface->Data();
        // A box no larger than needed to take in the whole mesh from here.
        const glm::vec3 span =
            glm::max(glm::abs(point - data.boundsMin), glm::abs(point - data.boundsMax)) + 1.0f;
        // For a mesh from x = 0 to 10 and a point at x = -5, the span is max(5, 15) + 1 = 16, so
        // an infinite maxDistance searches 16 along x.
        const glm::vec3 half = glm::min(glm::vec3(maxDistance), span);
        glm::vec3 nearest;
        const dtPolyRef ref = data.Nearest(point, half, filter, nearest);
        if (!ref) continue;
        nearest.y = data.GroundHeight(nearest);
        const float distance = Distance(point, nearest);
        // The search box reaches past the sphere at its corners: with maxDistance 1, a point off
        // by 0.9 in both x and z is 1.27 away and is dropped. On equal distances the earlier
        // surface stays.
        if (distance > maxDistance || (best && best->distance <= distance)) continue;
        unsigned char area = 0;
        data.mesh->getPolyArea(ref, &area);
        // The area index becomes a mask bit: area 3 gives 8.
        best = NavMeshHit{nearest, distance, 1 << area};
    }
    return best;
}

bool NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    if (!usable(from) || !usable(to)) return false;
    const dtQueryFilter filter = Detail::FilterFor(areaMask);
    // The surface under the start, where several could hold it the one nearest.
    const Detail::NavMeshData* chosen = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (NavMeshSurface* surface : surfaces()) {
        const Detail::NavMeshData& data = *surface->Data();
        glm::vec3 nearest;
        const glm::vec3 reach =
            Detail::NavMeshData::Reach(data.settings.agentRadius, data.settings.agentHeight);
        if (!data.Nearest(from, reach, filter, nearest)) continue;
        if (const float d = Distance(from, nearest); d < nearestDistance) {
            nearestDistance = d;
            chosen = &data;
        }
    }
    if (!chosen) return false;
    return chosen->Path(
        from, to, Detail::NavMeshData::Reach(chosen->settings.agentRadius, chosen->settings.agentHeight),
        filter, path);
}

std::optional<glm::vec3> NavMesh::RandomPoint(glm::vec3 center, float radius, int areaMask) {
    if (!std::isfinite(radius) || radius < 0) return std::nullopt;
    const std::optional<NavMeshHit> start = SamplePosition(center, radius, areaMask);
    if (!start) return std::nullopt;
    const dtQueryFilter filter = Detail::FilterFor(areaMask);
    for (NavMeshSurface* surface : surfaces()) {
        const Detail::NavMeshData& data = *surface->Data();
        glm::vec3 on;
        // Finds again a surface that holds the sampled point; the tiny box keeps out those lying
        // farther off.
        const dtPolyRef from = data.Nearest(start->position, glm::vec3(0.01f), filter, on);
        if (!from) continue;
        // Detour picks among whole polygons that touch the circle, which may reach far beyond it.
        for (int attempt = 0; attempt < 16; ++attempt) {
            dtPolyRef ref = 0;
            glm::vec3 point;
            if (dtStatusFailed(data.query->findRandomPointAroundCircle(from, Detail::Ptr(on), radius, &filter,
                                                                       randomFraction, &ref, &point.x)))
                break;
            // A draw outside the radius costs one of the 16 tries; when they run out, the sampled
            // point itself is returned.
            if (Distance(point, on) > radius) continue;
            point.y = data.GroundHeight(point);
            return point;
        }
        break;
    }
    return start->position;
}

bool NavMesh::HasData() {
    return !surfaces().empty();
}

}  // namespace Engine
