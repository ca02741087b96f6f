#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

namespace Detail {
struct BodyProxy;
}  // namespace Detail

/// How AddForce changes a body's velocity (Δv), for a force or amount F on a body of mass m over a
/// step of Δt seconds.
enum class ForceMode {
    Force = 0,           // Δv = F / m · Δt, during the next step
    Impulse = 1,         // Δv = F / m, at once
    VelocityChange = 2,  // Δv = F, at once, whatever the mass
    Acceleration = 5,    // Δv = F · Δt, during the next step, whatever the mass
};

/// Axes along which a body may not move or about which it may not turn, in world space.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool Any(RigidbodyConstraints c) {
    return c != RigidbodyConstraints::None;
}

/// Makes its entity a moving body, shaped by the colliders on it and on its children that have no
/// body of their own. After each physics step the body places its entity's transform; moving the
/// transform by hand moves the body there (without a velocity). A kinematic body is moved by code
/// only (MovePosition, MoveRotation), pushes dynamic bodies out of its way and is not pushed back.
/// Its centre of mass is the middle of its colliders.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);
    static void RegisterEnums();

    Rigidbody() = default;
    /// A copy takes the settings and velocities, not the place in the physics world.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    void Enabled() override;
    void Disabled() override;

    float Mass() const { return _mass; }
    /// In kilograms; at least 1e-7.
    void SetMass(float mass);
    /// Each step the velocity is divided by 1 + drag·Δt.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    /// As drag, for the turning speed.
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    RigidbodyConstraints Constraints() const;
    void SetConstraints(RigidbodyConstraints constraints);

    /// Metres per second, in world space.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 velocity);
    /// Radians per second about each world axis.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 velocity);

    /// Pushes the body as its mode says; a kinematic body ignores forces.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    /// Turns the body as its mode says (newton metres, or the like of each mode).
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    /// Where the body's entity is to be after the next step. A kinematic body travels there during
    /// the step, with the velocity that takes, and pushes what is in the way; a dynamic one jumps.
    void MovePosition(glm::vec3 position);
    void MoveRotation(glm::quat rotation);
    /// The entity's place and turn as the physics world last set or read them.
    glm::vec3 Position() const;
    glm::quat Rotation() const;

    /// Stops the body until something touches it or WakeUp; its velocities become zero.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    /// In the physics world: enabled on an active entity.
    bool InWorld() const { return _proxy != nullptr; }

private:
    friend class PhysicsWorld;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    std::vector<RigidbodyConstraints> _constraints;
    /// Kept while the body is not in the world.
    glm::vec3 _velocity{0};
    glm::vec3 _angularVelocity{0};
    Detail::BodyProxy* _proxy = nullptr;
};

}  // namespace Engine
