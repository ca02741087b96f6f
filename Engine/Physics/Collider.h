#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace Engine {

class Rigidbody;
class Terrain;

namespace Detail {
struct ColliderProxy;
struct ShapeBuild;
}  // namespace Detail

/// A shape that takes part in physics, on its entity's layer. Under a Rigidbody (on its entity or an
/// ancestor's) it moves with that body; without one it is static and stays where its transform puts
/// it (moving the transform moves it at the next step or Physics::SyncTransforms).
/// A trigger does not collide: it reports TriggerEnter, TriggerStay and TriggerExit, to every live
/// component of both entities and of their bodies' entities, when it overlaps a collider and one of
/// the two has a body. Two solids report CollisionEnter, CollisionStay and CollisionExit when one of
/// them has a dynamic (not kinematic) body.
/// The layer matrix takes the layer of a collider's body for the solid colliders under it, and the
/// collider's own for triggers and static colliders; queries take each collider's own.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider() = default;
    /// A copy takes the settings, not the place in the physics world.
    Collider(const Collider& other)
        : Component(other), _isTrigger(other._isTrigger), _center(other._center) {}
    ~Collider() override;

    void Enabled() override;
    void Disabled() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    /// The shape's centre in the entity's own space (scaled with it).
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);

    /// The body this collider moves with, or null while it is static or not in the world.
    Rigidbody* AttachedRigidbody() const;
    /// In the physics world: enabled on an active entity.
    bool InWorld() const { return _proxy != nullptr; }

    /// Makes the shape in the collider's own space for this world scale of the entity.
    virtual void BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const = 0;

protected:
    /// The shape's settings changed: the world makes it again before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    glm::vec3 _center{0};
    Detail::ColliderProxy* _proxy = nullptr;
};

/// A box of `size` metres along the entity's axes. Its edges are rounded by Bullet's margin, 4 cm (less
/// for a box thinner than 16 cm): a ray or a sweep that grazes an edge meets the rounding.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    void BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const override;

    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

private:
    glm::vec3 _size{1};
};

/// A ball; the radius scales with the largest of the entity's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    void BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
};

/// A cylinder with half balls at its ends, `height` metres from end to end, along the entity's x (0),
/// y (1) or z (2) axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);
    void BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);

private:
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

/// The ground of a Terrain component (`terrain`, or the one on this entity), triangle for triangle as
/// it is drawn. Its size is the terrain's; the heights are read when it enters the world, and again
/// after Refresh(). For static ground: under a moving body it is not supported.
class TerrainCollider : public Collider {
public:
    static void Describe(Type<TerrainCollider>& type);
    void BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const override;

    /// The terrain it follows; null when there is none.
    Terrain* GetTerrain() const;
    void SetTerrain(Terrain* terrain);
    /// The size in metres along x, y (from the lowest to the highest point) and z.
    glm::vec3 Size() const;
    /// Reads the terrain's heights again (after they changed).
    void Refresh() { ShapeChanged(); }

private:
    Ref<Terrain> _terrain;
};

}  // namespace Engine
