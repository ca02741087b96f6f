/*
 * Owns the Detour objects of one bake and answers point and path queries on them. Path snaps both
 * ends to polygons with Nearest, lets Detour find the corridor and its corners, then sets the
 * corners on the baked terrain with GroundHeight. Nearest measures by GroundHeight too, so both
 * work from the ground rather than from the slightly raised mesh. The tolerances come from the
 * settings the mesh was baked with.
 */
#include "Engine/Navigation/NavMeshData.h"

#include <algorithm>
#include <cmath>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Render/Terrain/Terrain.h"

namespace Engine::Detail {

NavMeshData::~NavMeshData() {
    // The crowd and the query point into the mesh.
    dtFreeCrowd(crowd);
    // Detour's free functions accept null, so a half-built object can be destroyed as well.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// A mask's index in filterMasks is its filter index in the crowd, so entries may be appended but
// not reordered or erased.
int NavMeshData::FilterSlot(int areaMask) {
    auto found = std::find(filterMasks.begin(), filterMasks.end(), areaMask);
    if (found != filterMasks.end()) return static_cast<int>(found - filterMasks.begin());
    if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return -1;
    // Runs before the push, while size() is still the index of the new slot: with one mask held,
    // the new one gets slot 1.
    crowd->getEditableFilter(static_cast<int>(filterMasks.size()))->setIncludeFlags(AreaFlags(areaMask));
    filterMasks.push_back(areaMask);
    return static_cast<int>(filterMasks.size()) - 1;
}

dtPolyRef NavMeshData::Nearest(glm::vec3 point, glm::vec3 halfExtents, const dtQueryFilter& filter,
                               glm::vec3& nearest) const {
    // The mesh lies up to a voxel above the ground it was baked from, and Detour may answer with a
    // polygon whose bounds overlap the box but whose nearest point lies outside it.
    const glm::vec3 search = halfExtents + glm::vec3(0, 2 * settings.cellHeight, 0);
    dtPolyRef ref = 0;
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested.
    if (dtStatusFailed(query->findNearestPoly(Ptr(point), Ptr(search), &filter, &ref, &nearest.x)) || !ref)
        return 0;
    const glm::vec3 off = glm::abs(glm::vec3(nearest.x, GroundHeight(nearest), nearest.z) - point);
    return off.x <= halfExtents.x && off.y <= halfExtents.y && off.z <= halfExtents.z ? ref : 0;
}

bool NavMeshData::Path(glm::vec3 from, glm::vec3 to, glm::vec3 reach, const dtQueryFilter& filter,
                       NavMeshPath& path) const {
    constexpr int maxPolys = 2048, maxCorners = 512;
    path.ClearCorners();
    glm::vec3 start, end;
    const dtPolyRef first = Nearest(from, reach, filter, start);
    // A failed start skips the second search and leaves `last` at 0, so one test covers both ends.
    const dtPolyRef last = first ? Nearest(to, reach, filter, end) : 0;
    if (!last) return false;
    std::vector<dtPolyRef> polys(maxPolys);
    int count = 0;
    if (dtStatusFailed(
            query->findPath(first, last, Ptr(start), Ptr(end), &filter, polys.data(), &count, maxPolys)) ||
        count == 0)
        return false;
    // Short of the goal, the path ends at the point of its last polygon nearest the goal.
    const bool partial = polys[count - 1] != last;
    // A corridor cut off at maxPolys does not end in `last` either, so it counts as partial too.
    if (partial) query->closestPointOnPoly(polys[count - 1], Ptr(to), &end.x, nullptr);
    std::vector<float> corners(maxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(Ptr(start), Ptr(end), polys.data(), count, corners.data(),
                                               nullptr, nullptr, &cornerCount, maxCorners)))
        return false;
    for (int i = 0; i < cornerCount; ++i) {
        glm::vec3 corner = Vec(&corners[static_cast<size_t>(i) * 3]);
        corner.y = GroundHeight(corner);
        path.corners.push_back(corner);
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

float NavMeshData::GroundHeight(glm::vec3 point) const {
    for (const Ref<Terrain>& ref : terrains) {
        const Terrain* terrain = ref.Get();
        if (!terrain) continue;
        const glm::vec3 corner = terrain->Position();
        if (point.x < corner.x || point.z < corner.z || point.x > corner.x + terrain->Size() ||
            point.z > corner.z + terrain->Size())
            continue;
        const float ground = terrain->SampleHeight(point.x, point.z);
        // With a climb of 0.6 and cells 0.2 high the tolerance is 1.0: a point 3 above the terrain
        // keeps its own height instead of being pulled down.
        if (std::fabs(ground - point.y) <= settings.agentMaxClimb + 2 * settings.cellHeight) return ground;
    }
    return point.y;
}

}  // namespace Engine::Detail
