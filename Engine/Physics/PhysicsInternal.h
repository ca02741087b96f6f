#pragma once
// The physics world's own records of colliders and bodies, and the conversions to Bullet. Included
// by Engine/Physics sources only: nothing outside sees Bullet.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Ref.h"

namespace Engine {

class Collider;
class Entity;
class PhysicsWorld;
class Rigidbody;

namespace Detail {

struct BodyProxy;
struct ColliderProxy;

inline btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat FromBullet(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

/// A place and turn in world space.
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    bool operator==(const Pose& other) const {
        return position == other.position && rotation == other.rotation;
    }
};

/// What a Bullet collision object's user pointer leads to.
struct ObjectInfo {
    /// The collider of an object of its own (a static collider or a trigger); null for a body.
    ColliderProxy* collider = nullptr;
    /// The body the object is, or that the trigger rides on.
    BodyProxy* body = nullptr;
    /// The object is a body's compound of solid colliders.
    bool compound = false;
    bool trigger = false;
    int layer = 0;
};

/// A collider's shape as made for one scale.
struct ShapeBuild {
    /// The triangles a terrain's shape points into (before the shape, which goes first).
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    /// Where the shape's origin lies from the collider's centre, in the entity's space.
    glm::vec3 offset{0};
    /// For the body's centre of mass; zero for shapes without one.
    float volume = 0;
};

struct ColliderProxy {
    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    Ref<Collider> ref;
    uint32_t serial = 0;
    bool alive = true;
    /// Shape, kind and body must be worked out again.
    bool needsResolve = true;
    bool trigger = false;
    ShapeBuild shape;
    glm::vec3 scale{1};
    /// The entity's parent and layer when last resolved, to notice a move or a change.
    Entity* parent = nullptr;
    int layer = 0;
    /// Its own Bullet object, for a static collider or a trigger; null inside a body's compound.
    std::unique_ptr<btCollisionObject> object;
    ObjectInfo info;
    BodyProxy* body = nullptr;
    /// The body's entity, which is told of this collider's contacts too (kept after the body left,
    /// for the exits).
    Ref<Entity> bodyEntity;
    bool inCompound = false;
    /// The pose the own object was given.
    Pose synced;
    /// A static object that moved looks at its sleeping neighbours for one step.
    bool stirred = false;
    /// The shape's place relative to the body's entity, before the centre of mass.
    Pose inBody;
};

struct BodyProxy {
    PhysicsWorld* world = nullptr;
    Rigidbody* rigidbody = nullptr;
    Ref<Rigidbody> ref;
    uint32_t serial = 0;
    bool alive = true;
    /// The compound, mass and inertia must be made again.
    bool dirty = true;
    bool kinematic = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    ObjectInfo info;
    /// Solid colliders in the compound, in the order they entered the world.
    std::vector<ColliderProxy*> solids;
    /// The centre of mass in the entity's space.
    glm::vec3 centerOfMass{0};
    /// The inertia about the centre of mass of one kilogram of this shape.
    glm::vec3 inertiaPerMass{0.4f};
    /// The entity's pose when the world last set or read it.
    Pose synced;
    bool movePosition = false;
    bool moveRotation = false;
    bool moved = false;
    Pose target;
    /// Velocity before the last step, for the relative velocity of the contacts it found.
    glm::vec3 velocityBefore{0};
};

}  // namespace Detail
}  // namespace Engine
