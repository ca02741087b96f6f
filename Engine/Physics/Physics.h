#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Entity;
class Rigidbody;
class SphereCollider;

/// Where a ray or a swept sphere first meets a collider.
struct RaycastHit {
    /// On the collider's surface, in world space.
    glm::vec3 point{0};
    /// The surface's unit normal there, facing the ray.
    glm::vec3 normal{0};
    /// From the origin along the direction.
    float distance = 0;
    Collider* collider = nullptr;
    Entity* entity = nullptr;
    /// The collider's body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
};

/// Queries and settings of the running engine's physics world (see PhysicsWorld). Layer masks have
/// bit n for layer n. Queries see colliders as they were placed at the last step, at their entry into
/// the world, or at the last SyncTransforms.
namespace Physics {

inline constexpr int IgnoreRaycastLayer = 2;
inline constexpr uint32_t AllLayers = ~0u;
/// Every layer but Ignore Raycast (2).
inline constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The longest distance a query looks; an infinite one stops here.
inline constexpr float MaxQueryDistance = 10000;

/// The nearest collider along the ray within maxDistance. `direction` need not be unit length.
std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                  uint32_t layerMask = DefaultRaycastLayers, bool hitTriggers = false);
/// Every collider along the ray, each once at its nearest point, nearest first.
std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                   uint32_t layerMask = DefaultRaycastLayers, bool hitTriggers = false);
/// The first collider that a ball of `radius` meets when swept from origin along direction;
/// colliders it overlaps at the start are passed over. The distance is how far the ball travelled.
std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                     float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                                     bool hitTriggers = false);
/// The colliders that touch or lie inside the ball, in the order they entered the world.
std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = AllLayers,
                                     bool hitTriggers = false);

/// A new child entity of `parent` (on its layer) with a sphere trigger of that radius, in the world at
/// once: for reach and sight ranges made at run time.
SphereCollider& AddSphereTrigger(Entity& parent, float radius, glm::vec3 localPosition = glm::vec3(0),
                                 std::string name = "Trigger");

/// Places colliders whose transforms were moved by hand, for queries before the next step.
void SyncTransforms();

glm::vec3 Gravity();
void SetGravity(glm::vec3 gravity);

/// The layer collision matrix: whether colliders on the two layers collide and trigger each other.
/// All pairs do at first; queries use their own masks.
bool GetIgnoreLayerCollision(int layerA, int layerB);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

}  // namespace Physics
}  // namespace Engine
