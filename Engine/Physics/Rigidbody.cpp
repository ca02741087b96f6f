/*
 * Keeps a body's settings and hands them to Bullet while the body is in a PhysicsWorld. Enabled
 * enters the world, Disabled and the destructor leave it, and a non-null _proxy marks the time
 * between, leading to the world, the Bullet body and the poses. With a proxy, velocities are read
 * from Bullet and moves wait as targets; without one, the fields and the Transform answer. Setters
 * of settings store the value before calling Changed, so that the world can read the new one.
 */
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Enums.h"
#include "Engine/Physics/PhysicsInternal.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

void Rigidbody::RegisterEnums() {
    Enums::Add<ForceMode>("Engine.ForceMode", {{"Force", ForceMode::Force},
                                               {"Impulse", ForceMode::Impulse},
                                               {"VelocityChange", ForceMode::VelocityChange},
                                               {"Acceleration", ForceMode::Acceleration}});
    using C = RigidbodyConstraints;
    Enums::Add<C>("Engine.RigidbodyConstraints", {{"None", C::None},
                                                  {"FreezePositionX", C::FreezePositionX},
                                                  {"FreezePositionY", C::FreezePositionY},
                                                  {"FreezePositionZ", C::FreezePositionZ},
                                                  {"FreezeRotationX", C::FreezeRotationX},
                                                  {"FreezeRotationY", C::FreezeRotationY},
                                                  {"FreezeRotationZ", C::FreezeRotationZ},
                                                  {"FreezePosition", C::FreezePosition},
                                                  {"FreezeRotation", C::FreezeRotation},
                                                  {"FreezeAll", C::FreezeAll}});
}

// Fields bind straight to the members, while properties go through the accessors, with their
// clamping and their notice to the world.
void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("constraints", &Rigidbody::_constraints)
        .Field("velocity", &Rigidbody::_velocity)
        .Field("angularVelocity", &Rigidbody::_angularVelocity)
        .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::UseGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Property("velocity", &Rigidbody::Velocity, &Rigidbody::SetVelocity)
        .Property("angularVelocity", &Rigidbody::AngularVelocity, &Rigidbody::SetAngularVelocity)
        .Operation("AddForce", &Rigidbody::AddForce)
        .Operation("AddTorque", &Rigidbody::AddTorque)
        .Operation("MovePosition", &Rigidbody::MovePosition)
        .Operation("MoveRotation", &Rigidbody::MoveRotation)
        .Operation("Sleep", &Rigidbody::Sleep)
        .Operation("WakeUp", &Rigidbody::WakeUp);
}

// Velocities come through the getters, because in the world the fields may lag behind Bullet. The
// proxy is not taken over, so the copy has to enter the world by itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      _mass(other._mass),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _useGravity(other._useGravity),
      _isKinematic(other._isKinematic),
      _constraints(other._constraints),
      _velocity(other.Velocity()),
      _angularVelocity(other.AngularVelocity()) {}

// Goes through the proxy's own world, since PhysicsWorld::Current() could make a new world or
// throw when no engine runs.
Rigidbody::~Rigidbody() {
    if (_proxy) _proxy->world->Remove(*this);
}

void Rigidbody::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::Disabled() {
    if (_proxy) _proxy->world->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the mass above zero: AddForce divides by it, and Bullet takes a mass of 0 to
    // mean a static body.
    mass = std::max(mass, 1e-7f);
    if (mass == _mass) return;
    _mass = mass;
    if (_proxy) _proxy->world->Changed(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    if (_proxy) _proxy->world->Changed(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    if (_proxy) _proxy->world->Changed(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == _useGravity) return;
    _useGravity = use;
    if (_proxy) _proxy->world->Changed(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _isKinematic) return;
    _isKinematic = kinematic;
    if (_proxy) _proxy->world->Changed(*this);
}

// Folds the list into one mask; an entry may itself be a combined name such as FreezeAll, and an
// empty list gives None.
RigidbodyConstraints Rigidbody::Constraints() const {
    RigidbodyConstraints all = RigidbodyConstraints::None;
    for (RigidbodyConstraints c : _constraints)
        all = all | c;
    return all;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // One name a flag, so that the list reads back from a data file.
    _constraints.clear();
    // Walks the single bits from 1 up to FreezeRotationZ, the last one kept. Combined values are
    // split into their single flags, and None leaves the list empty.
    for (uint32_t bit = 1; bit <= static_cast<uint32_t>(RigidbodyConstraints::FreezeRotationZ); bit <<= 1) {
        const auto flag = static_cast<RigidbodyConstraints>(bit);
        if (Any(constraints & flag)) _constraints.push_back(flag);
    }
    if (_proxy) _proxy->world->Changed(*this);
}

glm::vec3 Rigidbody::Velocity() const {
    return _proxy ? Detail::FromBullet(_proxy->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
    _velocity = velocity;
    // For a kinematic body only the field changes, so Velocity() goes on returning what Bullet
    // holds.
    if (!_proxy || _proxy->kinematic) return;
    // Bullet does not apply the linear factor when a velocity is set, so it is done here: (3, 4,
    // 0) with factor (1, 0, 1) becomes (3, 0, 0). The field keeps the unscaled value.
    _proxy->body->setLinearVelocity(Detail::ToBullet(velocity) * _proxy->body->getLinearFactor());
    _proxy->body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _proxy ? Detail::FromBullet(_proxy->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
    _angularVelocity = velocity;
    if (!_proxy || _proxy->kinematic) return;
    _proxy->body->setAngularVelocity(Detail::ToBullet(velocity) * _proxy->body->getAngularFactor());
    _proxy->body->activate(true);
}

// Force and Acceleration build up in Bullet until a step integrates them; Impulse and
// VelocityChange alter the velocity at once. Without a proxy no step follows, so the first two are
// dropped. An impulse of 10 on a mass of 2 adds a speed of 5.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (!_proxy) {
        // Out of the world only the sudden modes have something to change.
        if (!_isKinematic && mode == ForceMode::Impulse) _velocity += force / _mass;
        if (!_isKinematic && mode == ForceMode::VelocityChange) _velocity += force;
        return;
    }
    if (_proxy->kinematic) return;
    btRigidBody& body = *_proxy->body;
    const btVector3 f = Detail::ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's later division: an acceleration of 3 on a
            // mass of 2 becomes a force of 6.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The factor is applied by hand because setLinearVelocity skips it, unlike the force
            // and impulse calls.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
    // A sleeping body is not integrated, so without this the push would have no effect until
    // something else woke it.
    body.activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (!_proxy) {
        // Unlike in AddForce, Impulse is dropped here too: turning it into a spin takes the
        // inertia, which only the Bullet body has.
        if (!_isKinematic && mode == ForceMode::VelocityChange) _angularVelocity += torque;
        return;
    }
    if (_proxy->kinematic) return;
    btRigidBody& body = *_proxy->body;
    const btVector3 t = Detail::ToBullet(torque);
    const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(t);
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
            break;
        // Torque is inertia times angular acceleration, and Bullet stores the inverse inertia,
        // hence the inversion: with 0.5 about an axis, the inertia is 2 and an acceleration of 3
        // needs a torque of 6. A zero determinant, as for a body that cannot turn, has no inverse,
        // so nothing is applied.
        case ForceMode::Acceleration:
            // A torque that gives this angular acceleration whatever the inertia.
            if (inverseInertia.determinant() != 0) body.applyTorque(inverseInertia.inverse() * t);
            break;
    }
    body.activate(true);
}

// In the world this only records a target, and a later call overwrites an earlier one. Position
// and rotation have separate flags, so that one can be moved without the other.
void Rigidbody::MovePosition(glm::vec3 position) {
    if (!_proxy) {
        GetTransform().SetPosition(position);
        return;
    }
    _proxy->target.position = position;
    _proxy->movePosition = true;
}

void Rigidbody::MoveRotation(glm::quat rotation) {
    if (!_proxy) {
        GetTransform().SetRotation(rotation);
        return;
    }
    // Normalized because only a unit quaternion stands for a pure rotation.
    _proxy->target.rotation = glm::normalize(rotation);
    _proxy->moveRotation = true;
}

// Returns the last synced pose, so a target set by MovePosition does not show here yet.
glm::vec3 Rigidbody::Position() const {
    return _proxy ? _proxy->synced.position : GetTransform().Position();
}

glm::quat Rigidbody::Rotation() const {
    return _proxy ? _proxy->synced.rotation : GetTransform().Rotation();
}

void Rigidbody::Sleep() {
    if (!_proxy || _proxy->kinematic) return;
    btRigidBody& body = *_proxy->body;
    // Clearing both velocities keeps the body from resuming its old motion when it wakes.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

// Passing true forces activation, which Bullet would otherwise skip for static and kinematic
// bodies.
void Rigidbody::WakeUp() {
    if (_proxy) _proxy->body->activate(true);
}

// A body outside the world counts as awake.
bool Rigidbody::IsSleeping() const {
    return _proxy && _proxy->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
