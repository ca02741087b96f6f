#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

class Collider;
class Entity;
class Rigidbody;

/// Where two colliders touch, as seen from one of them ("this").
struct ContactPoint {
    /// Halfway between the two surfaces, in world space.
    glm::vec3 point{0};
    /// Unit normal, pointing from the other collider towards this one.
    glm::vec3 normal{0};
    /// The distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
    /// The impulse the solver applied at this point in the last step, along the normal.
    float impulse = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What CollisionEnter, CollisionStay and CollisionExit tell a component: the other collider, its
/// entity and body, where the two touch, and how fast they met. It is valid during the call only;
/// copy what you need to keep.
class Collision {
public:
    /// The other collider.
    Collider& GetCollider() const { return *_collider; }
    /// The other collider's entity.
    Entity& GetEntity() const;
    /// The other collider's body, or null when it is static.
    Rigidbody* GetRigidbody() const { return _rigidbody; }
    /// This side's collider (the one on the receiving entity or under its body).
    Collider& ThisCollider() const { return *_thisCollider; }

    /// Where they touch; empty in CollisionExit.
    const std::vector<ContactPoint>& Contacts() const { return _contacts; }
    /// The mean of the contact normals, from the other collider towards this one; zero in
    /// CollisionExit.
    glm::vec3 Normal() const { return _normal; }
    /// The other body's velocity minus this one's (static colliders stand still), before the step
    /// that found the contact: for a ball that lands on the ground, it points up.
    glm::vec3 RelativeVelocity() const { return _relativeVelocity; }
    /// The total impulse of the contacts in the last step, pushing this side away from the other.
    glm::vec3 Impulse() const { return _impulse; }

private:
    friend class PhysicsWorld;
    Collider* _collider = nullptr;
    Collider* _thisCollider = nullptr;
    Rigidbody* _rigidbody = nullptr;
    std::vector<ContactPoint> _contacts;
    glm::vec3 _normal{0};
    glm::vec3 _relativeVelocity{0};
    glm::vec3 _impulse{0};
};

}  // namespace Engine
