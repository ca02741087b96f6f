#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class AnimalProxy;
class Animator;
class Rigidbody;
class Terrain;
class Transform;
class Water;

/// An animal that walks, runs and swims: a capsule body with frozen rotation on the entity (made
/// when missing), moved by velocity each physics step over the ground and colliders, turning toward
/// where it goes. The entity's origin is at its feet.
///
/// On ground it climbs slopes up to `slopeLimit` degrees, slower above `slowSlope`, and slides back
/// on steeper ones. Where the water is deeper than `swimDepth` it floats with its feet `floatDepth`
/// below the surface and swims. It stays inside the square of the terrain it is on and is put back where it
/// last stood should it ever fall below the ground. With `smoothing`, its children (its look: the nodes its
/// Model makes, and any others, such as what a camera follows) are drawn between the last two physics steps,
/// so that they glide at any frame rate, a step behind the body. Each frame it sets the animator's parameters
/// that exist ("Speed" in metres a second, "Grounded", "Swimming"), and plays the states "Walk" and "Run" as
/// fast as the ground goes by, so that the feet keep pace with it.
class Animal : public Component {
public:
    enum class SpeedIndex { Walk = 0, Run = 1 };

    static void Describe(Type<Animal>& type);
    static void RegisterEnums();

    void Woken() override;
    void Enabled() override;
    void FirstFrame() override;
    void PhysicsStep() override;
    void EveryFrame() override;
    void Disabled() override;

    /// Where to go, at the length given (at most 1) times the current speed, until told otherwise.
    /// With `worldSpace` false the direction is turned by the main camera's yaw: z is the camera's
    /// forward on the ground, x its right.
    void Move(glm::vec3 direction, bool worldSpace);
    /// Stands still at once.
    void Stop();
    /// Plays the attack clip and raises onAttack; not while swimming.
    void Attack();
    /// The attack clip's event at the moment the blow lands: raises onAttackHit with its text.
    void OnAttackHit(const std::string& blow);

    /// Scales every speed; 0 keeps it in place.
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeed(float multiplier);
    SpeedIndex GetSpeedIndex() const { return _speedIndex; }
    void SetSpeedIndex(SpeedIndex index);
    /// Running while held (the run key), whatever the speed index.
    bool IsRunning() const { return _running || _speedIndex == SpeedIndex::Run; }
    void SetRunning(bool running);

    float WalkSpeed() const { return _walkSpeed; }
    void SetWalkSpeed(float speed) { _walkSpeed = speed; }
    float RunSpeed() const { return _runSpeed; }
    void SetRunSpeed(float speed) { _runSpeed = speed; }
    float SwimSpeed() const { return _swimSpeed; }
    void SetSwimSpeed(float speed) { _swimSpeed = speed; }

    bool IsSwimming() const { return _swimming; }
    /// Starts or stops swimming now; the water's depth decides again from the next step.
    void SetSwimming(bool swimming);
    bool IsGrounded() const { return _grounded; }
    /// Metres a second over the ground, as the body last moved.
    float Speed() const { return _groundSpeed; }
    /// The direction asked for, in world space.
    glm::vec3 MoveDirection() const { return _direction; }

    Rigidbody* Body() const;

private:
    void FindWorld();
    /// The terrain it walks on: its own, else the water's, unless it stands within the square of
    /// another of the scene's terrains (a second island, say), which is then that one.
    const Terrain* GroundTerrain() const;
    Transform* CameraTransform() const;
    float TargetSpeed() const;
    std::optional<RaycastHit> FindGround(glm::vec3 position, float radius) const;
    void Turn(float dt);
    void KeepInWorld();
    void UpdateAnimator();
    void RememberStep(bool jumped);
    void Smooth();

    // Speeds in metres a second.
    float _walkSpeed = 2;
    float _runSpeed = 5.5f;
    float _swimSpeed = 2.2f;
    float _speedMultiplier = 1;
    SpeedIndex _speedIndex = SpeedIndex::Walk;
    /// How fast it gets up to speed and stops, in metres a second per second.
    float _acceleration = 16;
    /// Degrees a second.
    float _turnSpeed = 540;
    // Slopes in degrees.
    float _slopeLimit = 42;
    float _slowSlope = 22;
    /// Share of the speed left at slopeLimit when climbing.
    float _steepSpeedFactor = 0.45f;
    /// The ground within this many metres below is followed down instead of fallen to.
    float _groundSnap = 0.35f;
    /// Water deeper than this, in metres, is swum in; a fifth less is walked out of.
    float _swimDepth = 1.1f;
    float _floatDepth = 0.6f;
    // The capsule made when the entity has none.
    float _radius = 0.4f;
    float _height = 1.5f;
    // What the clips cover in a second at playback speed 1.
    float _walkClipSpeed = 1.2f;
    float _runClipSpeed = 4;
    /// Below this height (and under its terrain) it is put back; also the floor without terrain.
    float _lowestHeight = -20;

    bool _smoothing = true;

    Ref<Water> _water;
    Ref<Terrain> _terrain;
    Ref<Transform> _camera;
    Ref<Animator> _animator;
    Ref<AnimalProxy> _proxy;
    WiredEvent<> _onAttack;
    WiredEvent<std::string> _onAttackHit;
    WiredEvent<bool> _onSwimmingChanged;
    WiredEvent<bool> _onRunChanged;

    Ref<Rigidbody> _body;
    struct Look {
        Ref<Transform> transform;
        glm::vec3 position;  // at rest, in the animal's space
        glm::quat rotation;
    };
    std::vector<Look> _looks;
    glm::vec3 _stepPosition[2]{glm::vec3(0), glm::vec3(0)};  // before and after the last step
    glm::quat _stepRotation[2]{glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0)};
    glm::vec3 _direction{0};
    glm::vec3 _velocity{0};  // the horizontal velocity it is aiming at, eased toward the asked one
    glm::vec3 _safePosition{0};
    float _groundSpeed = 0;
    bool _running = false;
    bool _swimming = false;
    bool _grounded = false;
    bool _wasRunning = false;
};

}  // namespace Engine
