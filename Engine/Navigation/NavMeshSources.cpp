/*
 * Walks the entity trees depth first and sorts what it finds into terrains, waters and solid
 * volumes for the bake. Colliders and obstacles become world-space triangles on the spot, while
 * terrains are kept as plain pointers and so must outlive the geometry. Collector gathers the
 * results across all roots, and each branch inherits whether it hangs under an agent.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Navigation/ConvexShapes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuild.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/Water.h"

namespace Engine::Detail {
namespace {

// Takes absolute values so that a mirrored scale still gives a positive size: (-3, 1, 2) gives 3.
float largest(glm::vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

/// A static solid collider's volume; empty for triggers, moving bodies and the ground itself.
std::vector<glm::vec3> colliderVolume(const Collider& collider) {
    if (collider.IsTrigger() || collider.AttachedRigidbody() ||
        dynamic_cast<const TerrainCollider*>(&collider))
        return {};
    const Transform& transform = collider.GetTransform();
    // A box takes the whole matrix, with its rotation and uneven scale; the round shapes below
    // have to work their scale out by hand.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return BoxTriangles(transform.LocalToWorld(), box->Center(), box->Size());
    const glm::vec3 scale = transform.LossyScale();
    const glm::vec3 center = transform.TransformPoint(collider.Center());
    // A sphere is a capsule with no length between its caps. Radius 0.5 under scale (1, 2, 3)
    // becomes 1.5.
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return CapsuleTriangles(center, {0, 1, 0}, 0, std::fabs(sphere->Radius()) * largest(scale));
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // As the physics shapes it: the radius scales with the larger of the two cross axes.
        const int axis = std::clamp(capsule->Direction(), 0, 2);
        const glm::vec3 s = glm::abs(scale);
        const float radius = std::fabs(capsule->Radius()) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        // The height includes both caps, so they are taken off. Along y with scale (2, 3, 1),
        // radius 0.5 and height 2, the radius becomes 1 and this 2 * 3 - 2 = 4. A capsule shorter
        // than its diameter clamps to 0 and becomes a sphere.
        const float between = std::max(std::fabs(capsule->Height()) * s[axis] - 2 * radius, 0.0f);
        glm::vec3 direction(0);
        direction[axis] = 1;
        return CapsuleTriangles(center, transform.TransformDirection(direction), between / 2, radius);
    }
    return {};
}

// Follows the same scaling as colliderVolume, with the capsule fixed to the entity's own up axis,
// so it tilts with the entity.
std::vector<glm::vec3> obstacleVolume(const NavMeshObstacle& obstacle) {
    const Transform& transform = obstacle.GetTransform();
    if (obstacle.GetShape() == NavMeshObstacle::Shape::Box)
        return BoxTriangles(transform.LocalToWorld(), obstacle.Center(), obstacle.Size());
    const glm::vec3 s = glm::abs(transform.LossyScale());
    const float radius = std::fabs(obstacle.Radius()) * std::max(s.x, s.z);
    const float between = std::max(std::fabs(obstacle.Height()) * s.y - 2 * radius, 0.0f);
    return CapsuleTriangles(transform.TransformPoint(obstacle.Center()), transform.Up(), between / 2, radius);
}

struct Collector {
    uint32_t layerMask;
    NavMeshGeometry geometry;

    void Visit(const Entity& entity, bool insideAgent) {
        // Returning here skips the children too, so an inactive entity hides its whole branch.
        if (!entity.ActiveSelf()) return;
        // Agents move; their own colliders are not the ground.
        insideAgent = insideAgent || entity.GetComponent<NavMeshAgent>() != nullptr;
        // The range is tested first because shifting a 32-bit value by a negative count or by 32
        // and more is undefined. Layer 3 passes with mask 8, since 8 >> 3 is 1.
        const bool onLayer = entity.Layer() >= 0 && entity.Layer() < 32 && (layerMask >> entity.Layer()) & 1u;
        for (const auto& component : entity.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            // Waters and obstacles are tested before the layer, so they count on every layer, even
            // below an agent.
            if (const auto* water = dynamic_cast<const Water*>(component.get())) {
                const glm::vec3 p = water->GetTransform().Position();
                // The square is centred on the entity: size 10 at x = 5 covers 0 to 10.
                const float half = water->Size() / 2;
                geometry.waters.push_back(
                    {water->Level(), {p.x - half, p.z - half}, {p.x + half, p.z + half}});
            } else if (const auto* obstacle = dynamic_cast<const NavMeshObstacle*>(component.get())) {
                geometry.AddSolid(obstacleVolume(*obstacle));
            } else if (!onLayer) {
                continue;
            } else if (const auto* terrain = dynamic_cast<const Terrain*>(component.get())) {
                // A grid that has no size holds no ground.
                if (terrain->GridSize() >= 1 && std::isfinite(terrain->CellSize()) && terrain->CellSize() > 0)
                    geometry.terrains.push_back(terrain);
            } else if (const auto* collider = dynamic_cast<const Collider*>(component.get());
                       collider && !insideAgent) {
                geometry.AddSolid(colliderVolume(*collider));
            }
        }
        for (const auto& child : entity.Children()) {
            if (!child->IsDestroyed()) Visit(*child, insideAgent);
        }
    }
};

}  // namespace

NavMeshGeometry CollectGeometry(const std::vector<Entity*>& roots, uint32_t layerMask) {
    Collector collector{layerMask, {}};
    for (const Entity* root : roots) {
        if (root && !root->IsDestroyed()) collector.Visit(*root, false);
    }
    // A member of a local is not moved implicitly on return; without the move every triangle list
    // would be copied.
    return std::move(collector.geometry);
}

}  // namespace Engine::Detail
