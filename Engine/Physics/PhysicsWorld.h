#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Physics/Physics.h"

namespace Engine {

class Collider;
class Rigidbody;
struct TimeState;

/// The physics of one run, on Bullet: the Runtime makes it when it is first asked for
/// (Runtime::GetPhysics) and steps it in FramePhase::Physics, once per fixed step of
/// TimeState::fixedDeltaTime, before the components' PhysicsStep hooks.
///
/// A step places the bodies and colliders whose transforms were moved, simulates, moves the
/// transforms of the bodies, and then tells the components of contacts and triggers that began
/// (Enter), went on (Stay) or ended (Exit), pair by pair in the order the colliders entered the
/// world. A collider that leaves the world (disabled, deactivated, destroyed) sends the exits of
/// its pairs at once. The same scene, inputs and calls give the same results.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const TimeState& time);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The running engine's world (made if need be); throws when no engine runs.
    static PhysicsWorld& Current();

    /// One step of the fixed length. Refused (logged) from inside a contact or trigger hook.
    void Step();
    /// Takes in colliders and bodies that entered or changed, and transforms moved by hand.
    void SyncTransforms();

    glm::vec3 Gravity() const;
    void SetGravity(glm::vec3 gravity);

    /// The layer collision matrix, 32 by 32; all pairs collide at first.
    bool LayersCollide(int layerA, int layerB) const;
    void SetLayersCollide(int layerA, int layerB, bool collide);

    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                      uint32_t layerMask, bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                       uint32_t layerMask, bool hitTriggers);
    std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance, uint32_t layerMask, bool hitTriggers);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                         bool hitTriggers);

    /// What is in the world, for tests and benchmarks.
    size_t ColliderCount() const;
    size_t BodyCount() const;
    /// Pairs of colliders touching or overlapping after the last step.
    size_t PairCount() const;
    uint64_t StepCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Add(Collider& collider);
    /// Takes it out, sending the exits of its pairs unless it is being freed.
    void Remove(Collider& collider, bool sendExits = true);
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// Mass, kinematic state, drag, gravity or constraints changed.
    void Changed(Rigidbody& body);

    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
