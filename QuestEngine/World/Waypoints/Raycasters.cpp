/*
 * Answers ray queries in two ways: against physics colliders, or against the terrains of one
 * group. Both return whether something was struck and write the caller's hit only then.
 */
#include "QuestEngine/World/Waypoints/Raycasters.h"

#include "Engine/Render/Terrain/Terrain.h"

namespace WaypointsSystemTool {

void ColliderRaycaster::Describe(Engine::Type<ColliderRaycaster>& type) {
    type.Field("_collider", &ColliderRaycaster::_collider);
}

bool ColliderRaycaster::Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) {
    if (!_collider) {
        const auto found = Engine::Physics::Raycast(ray.origin, ray.direction, distance);
        if (found) hit = *found;
        return found.has_value();
    }
    // The hits come nearest first: the first on our collider is the one it shows.
    for (const Engine::RaycastHit& candidate :
         Engine::Physics::RaycastAll(ray.origin, ray.direction, distance, ~0u, true)) {
        // Other colliders in front are passed over, so an obstacle before the chosen collider does
        // not block the ray.
        if (candidate.collider == _collider.Get()) {
            hit = candidate;
            return true;
        }
    }
    return false;
}

void TerrainGroupRaycaster::Describe(Engine::Type<TerrainGroupRaycaster>& type) {
    type.Field("_groupId", &TerrainGroupRaycaster::_groupId);
}

bool TerrainGroupRaycaster::Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) {
    glm::vec3 point;
    if (!Engine::Terrain::RaycastGroup(_groupId, ray, distance, point)) return false;
    // The hit is reset first so that no field keeps data from an earlier query. A ray from height
    // 10 straight down to a point at height 4 gets a distance of 6.
    hit = Engine::RaycastHit{};
    hit.point = point;
    hit.distance = glm::length(point - ray.origin);
    return true;
}

}  // namespace WaypointsSystemTool
