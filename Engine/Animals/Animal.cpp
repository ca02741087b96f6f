/*
 * Moves an animal by steering a rigidbody: callers leave a wished direction and a pace, and each
 * physics step turns them into a velocity that follows the ground, floats at the water's surface
 * or falls. The step also settles whether it swims, turns the body and brings it back when it
 * leaves the terrain. Between steps, every frame draws the children gliding from the previous body
 * pose to the latest one and passes speed and state to the animator. Woken has to come first, as
 * it supplies the body that the steps drive.
 */
#include "Engine/Animals/Animal.h"

#include <cmath>
#include <limits>

#include "Engine/Animals/AnimalProxy.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Enums.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/Water.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Animal::RegisterEnums() {
    Enums::Add<SpeedIndex>("Engine.Animal.SpeedIndex",
                           {{"Walk", SpeedIndex::Walk}, {"Run", SpeedIndex::Run}});
}

void Animal::Describe(Type<Animal>& type) {
    type.Field("walkSpeed", &Animal::_walkSpeed)
        .Field("runSpeed", &Animal::_runSpeed)
        .Field("swimSpeed", &Animal::_swimSpeed)
        .Field("speedMultiplier", &Animal::_speedMultiplier)
        .Field("speedIndex", &Animal::_speedIndex)
        .Field("acceleration", &Animal::_acceleration)
        .Field("turnSpeed", &Animal::_turnSpeed)
        .Field("slopeLimit", &Animal::_slopeLimit)
        .Field("slowSlope", &Animal::_slowSlope)
        .Field("steepSpeedFactor", &Animal::_steepSpeedFactor)
        .Field("groundSnap", &Animal::_groundSnap)
        .Field("swimDepth", &Animal::_swimDepth)
        .Field("floatDepth", &Animal::_floatDepth)
        .Field("radius", &Animal::_radius)
        .Field("height", &Animal::_height)
        .Field("walkClipSpeed", &Animal::_walkClipSpeed)
        .Field("runClipSpeed", &Animal::_runClipSpeed)
        .Field("lowestHeight", &Animal::_lowestHeight)
        .Field("smoothing", &Animal::_smoothing)
        .Field("water", &Animal::_water)
        .Field("terrain", &Animal::_terrain)
        .Field("camera", &Animal::_camera)
        .Field("animator", &Animal::_animator)
        .Field("proxy", &Animal::_proxy)
        .Field("onAttack", &Animal::_onAttack)
        .Field("onAttackHit", &Animal::_onAttackHit)
        .Field("onSwimmingChanged", &Animal::_onSwimmingChanged)
        .Field("onRunChanged", &Animal::_onRunChanged)
        .Operation("Move", &Animal::Move)
        .Operation("Stop", &Animal::Stop)
        .Operation("Attack", &Animal::Attack)
        .Operation("OnAttackHit", &Animal::OnAttackHit)
        .Operation("SetSpeed", &Animal::SetSpeed)
        .Property("SpeedIndex", &Animal::GetSpeedIndex, &Animal::SetSpeedIndex)
        .Property("Running", &Animal::IsRunning, &Animal::SetRunning)
        .Property("WalkSpeed", &Animal::WalkSpeed, &Animal::SetWalkSpeed)
        .Property("RunSpeed", &Animal::RunSpeed, &Animal::SetRunSpeed)
        .Property("SwimSpeed", &Animal::SwimSpeed, &Animal::SetSwimSpeed)
        .Property("Swimming", &Animal::IsSwimming, &Animal::SetSwimming)
        .Property("IsSwimming", &Animal::IsSwimming)
        .Property("IsGrounded", &Animal::IsGrounded)
        .Property("Speed", &Animal::Speed)
        .Property("enabled", &Animal::IsEnabled, &Animal::SetEnabled);
}

// Adds a capsule and a body only where the entity has none, so a shape or mass set up beforehand
// is kept.
void Animal::Woken() {
    Entity& entity = GetEntity();
    if (!entity.GetComponent<CapsuleCollider>()) {
        auto* capsule = entity.AddComponent<CapsuleCollider>();
        capsule->SetRadius(_radius);
        // A capsule cannot be lower than its two round ends: with radius 0.5 and height 0.8 it
        // becomes 1.0 high. Its centre is then at 0.5, which leaves its foot at the entity's
        // origin.
        capsule->SetHeight(std::max(_height, 2 * _radius));
        capsule->SetCenter({0, std::max(_height, 2 * _radius) / 2, 0});
    }
    Rigidbody* body = entity.GetComponent<Rigidbody>();
    if (!body) {
        body = entity.AddComponent<Rigidbody>();
        body->SetMass(60);
    }
    // Set on a body that was already there too: contacts must not tip or spin the animal, since
    // Turn alone decides its heading.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    _body = body;
    if (!_animator) _animator = entity.GetComponentInChildren<Animator>(true);
    FindWorld();
    // Until it has stood on walkable ground, a fall out of the world brings it back to where it
    // began.
    _safePosition = GetTransform().Position();
}

// After every Woken hook, so the Model has made its nodes.
void Animal::FirstFrame() {
    if (!_smoothing) return;
    for (const auto& child : GetEntity().Children()) {
        Transform& look = child->GetTransform();
        // The resting poses are kept because Smooth overwrites the local ones; it always starts
        // from these, so nothing adds up from frame to frame.
        _looks.push_back({&look, look.LocalPosition(), look.LocalRotation()});
    }
    RememberStep(true);
}

// Slot 0 holds the step before and slot 1 the latest. After a jump both get the present pose, so
// there is nothing to glide between.
void Animal::RememberStep(bool jumped) {
    const Transform& transform = GetTransform();
    _stepPosition[0] = jumped ? transform.Position() : _stepPosition[1];
    _stepRotation[0] = jumped ? transform.Rotation() : _stepRotation[1];
    _stepPosition[1] = transform.Position();
    _stepRotation[1] = transform.Rotation();
}

// Draws the children somewhere between the last two steps while the body itself stays where
// physics put it. With 0.005 s gathered of a 0.02 s step, t is 0.25, so the picture trails the
// body by up to one step.
void Animal::Smooth() {
    if (_looks.empty()) return;
    const TimeState& time = Runtime::Current().GetTime();
    const float t = time.fixedDeltaTime > 0
                        ? Clamp01(static_cast<float>(time.physicsAccumulator / time.fixedDeltaTime))
                        : 1.0f;
    // Where the body stands now may differ from the last step when something placed it by hand.
    if (glm::distance(GetTransform().Position(), _stepPosition[1]) > 1e-4f) RememberStep(true);
    // The drawn pose in the body's own space.
    const glm::quat inverse = glm::inverse(_stepRotation[1]);
    // With no rotation, a body that went from z = 9.8 to 10 gives 9.85 - 10 = -0.15 at t = 0.25:
    // the children are drawn 0.15 behind it.
    const glm::vec3 offset = inverse * (glm::mix(_stepPosition[0], _stepPosition[1], t) - _stepPosition[1]);
    const glm::quat turn = inverse * glm::slerp(_stepRotation[0], _stepRotation[1], t);
    for (const Look& look : _looks) {
        if (Transform* transform = look.transform.Get()) {
            transform->SetLocalPosition(offset + turn * look.position);
            transform->SetLocalRotation(turn * look.rotation);
        }
    }
}

void Animal::Enabled() {
    if (_proxy) _proxy->SetAnimal(this);
}

// Puts the children back at rest, or they would stay at their last glide offset. Only the sideways
// speed is dropped, so an animal in the air goes on falling, and the animator hears of the
// standstill at once.
void Animal::Disabled() {
    for (const Look& look : _looks) {
        if (Transform* transform = look.transform.Get()) {
            transform->SetLocalPosition(look.position);
            transform->SetLocalRotation(look.rotation);
        }
    }
    _direction = _velocity = glm::vec3(0);
    _groundSpeed = 0;
    Rigidbody* body = _body.Get();
    if (body && body->InWorld() && !body->IsKinematic()) body->SetVelocity({0, body->Velocity().y, 0});
    UpdateAnimator();
}

Rigidbody* Animal::Body() const {
    return _body.Get();
}

// Called in every step too, so water that turns up after waking is still found; water already set
// is left alone.
void Animal::FindWorld() {
    if (!_water && !RenderList<Water>::Items().empty()) _water = RenderList<Water>::Items().front();
}

// Its own terrain wins while the animal is over it, then any other that holds the spot. Outside
// them all its own is still returned, so that KeepInWorld can clamp back to its edge; the result
// is null when there is none.
const Terrain* Animal::GroundTerrain() const {
    const Terrain* own = _terrain ? _terrain.Get() : (_water ? _water->GetTerrain() : nullptr);
    const glm::vec3 at = GetTransform().Position();
    auto holds = [at](const Terrain& terrain) {
        const glm::vec3 corner = terrain.Position();
        return at.x >= corner.x && at.x <= corner.x + terrain.Size() && at.z >= corner.z &&
               at.z <= corner.z + terrain.Size();
    };
    if (own && holds(*own)) return own;
    for (const Ref<Terrain>& terrain : RenderList<Terrain>::Items()) {
        if (terrain && holds(*terrain)) return terrain.Get();
    }
    return own;
}

// A camera with a Target is passed over. When this gives null, Move takes the direction as a world
// one.
Transform* Animal::CameraTransform() const {
    if (_camera) return _camera.Get();
    for (const Ref<Camera>& camera : RenderList<Camera>::Items()) {
        if (camera && !camera->Target()) return &camera->GetTransform();
    }
    return nullptr;
}

// The direction stays in force until the next Move or Stop. Lengths above 1 are cut to 1, so (3,
// 0, 4) becomes (0.6, 0, 0.8), while shorter ones are kept and give a slower pace.
void Animal::Move(glm::vec3 direction, bool worldSpace) {
    direction.y = 0;
    // A NaN would pass the length test below and end up in the body's velocity.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.z)) direction = glm::vec3(0);
    const float length = glm::length(direction);
    if (length > 1) direction /= length;
    if (!worldSpace) {
        if (Transform* camera = CameraTransform()) {
            const glm::vec3 forward = camera->Forward();
            // Only the heading counts, so looking down does not slow the animal. For a camera
            // facing +x the yaw is 90 degrees, c is 0 and s is 1, and a push of (0, 0, 1) becomes
            // (1, 0, 0).
            const float yaw = std::atan2(forward.x, forward.z);
            const float c = std::cos(yaw), s = std::sin(yaw);
            // Left-handed, y up: the camera's right is (c, 0, -s) and its ground forward (s, 0, c).
            direction = glm::vec3(c * direction.x + s * direction.z, 0, -s * direction.x + c * direction.z);
        }
    }
    _direction = direction;
}

// Clearing the smoothed velocity as well makes this a dead stop; Move with a zero direction would
// brake at the set acceleration instead. The vertical speed is left to gravity.
void Animal::Stop() {
    _direction = _velocity = glm::vec3(0);
    Rigidbody* body = _body.Get();
    if (body && body->InWorld() && !body->IsKinematic()) body->SetVelocity({0, body->Velocity().y, 0});
}

// The event fires even when there is no animator or it lacks the trigger.
void Animal::Attack() {
    if (_swimming) return;
    if (Animator* animator = _animator.Get();
        animator && animator->HasParameter(Animator::StringToHash("Attack")))
        animator->SetTrigger("Attack");
    _onAttack.Invoke();
}

void Animal::OnAttackHit(const std::string& blow) {
    _onAttackHit.Invoke(blow);
}

void Animal::SetSpeed(float multiplier) {
    _speedMultiplier = std::isfinite(multiplier) ? std::max(0.0f, multiplier) : 0.0f;
}

void Animal::SetSpeedIndex(SpeedIndex index) {
    _speedIndex = index;
}

// No event is sent from here: PhysicsStep reports the change once the animal really runs.
void Animal::SetRunning(bool running) {
    _running = running;
}

// Returns early when nothing changes, so PhysicsStep may call it each step and listeners hear only
// of real changes.
void Animal::SetSwimming(bool swimming) {
    if (_swimming == swimming) return;
    _swimming = swimming;
    _onSwimmingChanged.Invoke(swimming);
}

float Animal::TargetSpeed() const {
    const float speed = _swimming ? _swimSpeed : IsRunning() ? _runSpeed : _walkSpeed;
    return std::max(0.0f, speed) * _speedMultiplier;
}

void Animal::PhysicsStep() {
    Rigidbody* body = _body.Get();
    // A body that is missing, out of the world or kinematic is not driven, but its pose is still
    // recorded so that the children do not glide from an old place.
    const bool moving = body && body->InWorld() && !body->IsKinematic();
    // A step of more than a few metres is a jump (a return, a teleport): it is not glided over.
    RememberStep(!moving || glm::distance(GetTransform().Position(), _stepPosition[1]) > 3);
    if (!moving) return;
    const float dt = Time::FixedDeltaTime();
    FindWorld();
    // Comes before position and velocity are read, because it may change both.
    KeepInWorld();
    const glm::vec3 position = GetTransform().Position();
    glm::vec3 velocity = body->Velocity();
    // Taken from the body as the last step left it, not from the wish, so an animal held up by a
    // wall is animated at its true pace.
    _groundSpeed = glm::length(glm::vec2(velocity.x, velocity.z));

    if (Water* water = _water.Get(); water && water->IsActiveAndEnabled()) {
        const float depth = water->Depth(position.x, position.z);
        // Over deep water on a pier or a deck it walks on: it swims only once down at the surface.
        const bool atSurface = position.y < water->Level() - _floatDepth + 0.3f;
        // Two limits keep it from flickering at the shore: with a swim depth of 1 it starts above
        // 1 and stops below 0.8, and in between it stays as it was.
        if (!_swimming && depth > _swimDepth && atSurface)
            SetSwimming(true);
        else if (_swimming && depth < _swimDepth * 0.8f)
            SetSwimming(false);
    } else {
        SetSwimming(false);
    }

    const bool running = IsRunning() && !_swimming && glm::length(_direction) > 0;
    if (running != _wasRunning) {
        _wasRunning = running;
        _onRunChanged.Invoke(running);
    }

    // The change per step is limited: an acceleration of 10 over 0.02 s allows 0.2 m/s, for
    // speeding up, braking and changing direction alike.
    _velocity = MoveTowards(_velocity, _direction * TargetSpeed(), _acceleration * dt);
    // Gravity is added during the coming step: a body meant to follow the ground or the surface
    // gets it back beforehand, so it does not press on what it stands on and drag on its friction.
    const float gravityStep = -Physics::Gravity().y * dt;

    const float r = std::max(0.05f, _radius);
    const std::optional<RaycastHit> ground = _swimming ? std::nullopt : FindGround(position, r);
    // The ray starts r above the feet, so that much is taken off: a distance of 0.45 with r = 0.4
    // is a gap of 0.05. It is negative when the ground ahead is higher.
    const float gap = ground ? ground->distance - r : std::numeric_limits<float>::infinity();
    // Kept because the reach differs: an animal already on the ground follows it down as far as
    // the snap distance, while one in the air must come within 0.06 to land.
    const bool wasGrounded = _grounded;
    _grounded = false;

    glm::vec3 wanted = _velocity;
    if (_swimming) {
        // The water is there: the check above ends swimming in any step without active water.
        const float surface = _water->Level() - _floatDepth;
        // Rises or sinks at four times the error, so 0.2 below the floating height gives 0.8 m/s
        // upwards, capped at 3 either way.
        wanted.y = Clamp((surface - position.y) * 4, -3.0f, 3.0f) + gravityStep;
    } else if (ground && gap < (wasGrounded ? _groundSnap : 0.06f) && ground->normal.y > 0.05f) {
        const glm::vec3 n = ground->normal;
        const float slope = std::acos(Clamp(n.y, -1.0f, 1.0f)) * Rad2Deg;
        const glm::vec3 downhill = Normalize(glm::vec3(n.x, 0, n.z));
        const float uphill = -Dot(wanted, downhill);
        if (slope <= _slopeLimit) {
            _grounded = true;
            // Recorded only on slopes it can stand on, so a return never puts it on a face it
            // would slide down.
            _safePosition = position;
            if (uphill > 0 && slope > _slowSlope) {
                // With a slow slope of 30, a limit of 50 and a slope of 40, t is 0.5; a steep
                // factor of 0.4 then leaves 0.7 of the speed.
                const float t = InverseLerp(_slowSlope, _slopeLimit, slope);
                wanted *= Lerp(1.0f, _steepSpeedFactor, t);
            }
            // Along the surface, then down onto it when it fell away below.
            wanted.y = -(n.x * wanted.x + n.z * wanted.z) / n.y;
            // Closes half of what exceeds 0.02 in a step: a gap of 0.06 at 0.02 s gives 1 m/s
            // down, which is 0.02 of way.
            if (gap > 0.02f) wanted.y -= std::min(6.0f, (gap - 0.02f) / dt * 0.5f);
            wanted.y += gravityStep;
        } else {
            // Too steep: nothing of the way up is kept, and gravity slides it back down.
            if (uphill > 0) wanted += downhill * uphill;
            wanted.y = velocity.y;
        }
    } else {
        // In the air the fall is left as it is, though the sideways speed still follows the wish.
        wanted.y = velocity.y;
    }
    body->SetVelocity(wanted);
    Turn(dt);
}

// Rays down from the bottom ball's centre and from a little ahead of it, where it is going: the
// higher ground counts, so that the foot of a slope is climbed rather than pressed into.
std::optional<RaycastHit> Animal::FindGround(glm::vec3 position, float radius) const {
    std::optional<RaycastHit> ground;
    auto probe = [&](glm::vec3 from) {
        // Reaches a little beyond the snap distance. The first hit that is not the animal itself
        // ends the probe, which relies on the hits coming nearest first.
        for (const RaycastHit& hit : Physics::RaycastAll(from + glm::vec3(0, radius, 0), glm::vec3(0, -1, 0),
                                                         radius + _groundSnap + 0.05f)) {
            if (hit.entity == &GetEntity()) continue;  // its own capsule
            // Both rays start at the same height, so the shorter distance is the higher ground.
            if (!ground || hit.distance < ground->distance) ground = hit;
            return;
        }
    };
    probe(position);
    if (glm::length(_direction) > 0.01f) probe(position + Normalize(_direction) * (0.8f * radius));
    return ground;
}

void Animal::Turn(float dt) {
    if (glm::length(_direction) < 0.01f) return;
    const glm::vec3 forward = GetTransform().Forward();
    const float current = std::atan2(forward.x, forward.z) * Rad2Deg;
    const float target = std::atan2(_direction.x, _direction.z) * Rad2Deg;
    // The heading moves by a limited angle: a turn speed of 360 over 0.02 s allows 7.2 degrees a
    // step.
    const float yaw = MoveTowardsAngle(current, target, _turnSpeed * dt);
    _body->MoveRotation(Euler(0, yaw, 0));
}

void Animal::KeepInWorld() {
    Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    const glm::vec3 before = position;
    float floor = _lowestHeight;
    if (const Terrain* terrain = GroundTerrain()) {
        const glm::vec3 corner = terrain->Position();
        const float margin = 1;
        position.x = Clamp(position.x, corner.x + margin, corner.x + terrain->Size() - margin);
        position.z = Clamp(position.z, corner.z + margin, corner.z + terrain->Size() - margin);
        // The floor is 2 below the terrain or the lowest height, whichever is higher: ground at 5
        // and a lowest height of -20 give 3.
        floor = std::max(floor, terrain->SampleHeight(position.x, position.z) - 2);
    }
    Rigidbody& body = *_body;
    if (position.y < floor) {
        glm::vec3 back = _safePosition;
        if (const Terrain* terrain = GroundTerrain())
            back.y = std::max(back.y, terrain->SampleHeight(back.x, back.z) + 0.05f);
        transform.SetPosition(back);
        body.SetVelocity(glm::vec3(0));
        // Otherwise the next step would carry on from the speed it fell with.
        _velocity = glm::vec3(0);
        return;
    }
    if (position != before) {
        transform.SetPosition(position);
        glm::vec3 velocity = body.Velocity();
        // Only the axis that hit the edge loses its speed, so the animal slides along the border.
        if (position.x != before.x) velocity.x = 0;
        if (position.z != before.z) velocity.z = 0;
        body.SetVelocity(velocity);
    }
}

void Animal::EveryFrame() {
    Smooth();
    UpdateAnimator();
}

void Animal::UpdateAnimator() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    static const int speedHash = Animator::StringToHash("Speed");
    static const int groundedHash = Animator::StringToHash("Grounded");
    static const int swimmingHash = Animator::StringToHash("Swimming");
    static const int walkHash = Animator::StringToHash("Walk");
    static const int runHash = Animator::StringToHash("Run");
    if (animator->HasParameter(speedHash)) animator->SetFloat(speedHash, _groundSpeed);
    // PhysicsStep clears the grounded flag in water, so swimming is added here to keep a swimmer
    // from counting as airborne.
    if (animator->HasParameter(groundedHash)) animator->SetBool(groundedHash, _grounded || _swimming);
    if (animator->HasParameter(swimmingHash)) animator->SetBool(swimmingHash, _swimming);
    // The walk and run clips are played as fast as the ground goes by under the feet.
    const int state = animator->CurrentStateHash();
    // A walk clip made for 1.5 m/s plays at double speed when the ground passes at 3. Other states
    // play at 1, as does a clip speed of zero, which could not be divided by.
    float playback = 1;
    if (state == walkHash && _walkClipSpeed > 0)
        playback = Clamp(_groundSpeed / _walkClipSpeed, 0.5f, 3.0f);
    else if (state == runHash && _runClipSpeed > 0)
        playback = Clamp(_groundSpeed / _runClipSpeed, 0.5f, 2.5f);
    animator->SetSpeed(playback);
}

}  // namespace Engine
