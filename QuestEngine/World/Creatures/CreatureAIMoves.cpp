// The creature's walking, following, fleeing and fighting.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAIFloating.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace CreatureAI {

namespace {
/// Near enough to a point to count as there.
constexpr float arrival = 0.4f;
/// A moving goal is asked for again when it has moved this far, at most every few frames.
constexpr float repathDistance = 0.75f;
constexpr float repathSeconds = 0.25f;
/// Followers stand behind their leader in pairs, one each side, each pair a row farther back.
constexpr float followSide = 0.45f;  // radians off straight behind
constexpr float followRow = 1.6f;    // metres between rows

/// The leaders' followers, in the order they took up following: a follower's place is its number.
struct Follower {
    // Both are Refs, so an entry does not keep a bare pointer to a leader or follower that has
    // gone; FollowPlace drops such entries.
    Engine::Ref<Engine::Transform> leader;
    Engine::Ref<CreatureAISystem> follower;
};
// One list serves all leaders, so places must be counted per leader.
std::vector<Follower>& Followers() {
    static std::vector<Follower> followers;
    return followers;
}

// Finds the follower's number by counting the entries of the same leader ahead of it, and adds it
// at the end if it is not listed. With A, B and C at places 0, 1 and 2, the death of A moves B and
// C to 0 and 1 at the next call.
int FollowPlace(const Engine::Transform& leader, CreatureAISystem& me) {
    auto& all = Followers();
    // Those gone, dead or following another are forgotten, so the others close up.
    std::erase_if(all, [](const Follower& f) {
        // An entry lasts only while the follower's FollowTarget is still this leader, so one that
        // changes leader loses its place and queues last behind the new one.
        return !f.leader || !f.follower || f.follower->IsDead() ||
               f.follower->FollowTarget() != f.leader.Get();
    });
    int place = 0;
    for (const Follower& f : all) {
        if (f.leader.Get() != &leader) continue;
        if (f.follower.Get() == &me) return place;
        ++place;
    }
    all.push_back({Engine::Ref<Engine::Transform>(const_cast<Engine::Transform*>(&leader)),
                   Engine::Ref<CreatureAISystem>(&me)});
    return place;
}
/// An attack whose clip never shows is over after this long.
constexpr float attackSeconds = 0.9f;
// Metres ahead that each leg of a flight aims for, and also how far around that point walkable
// ground is looked for.
constexpr float fleeStride = 9;

float Now() {
    return static_cast<float>(Engine::Time::Now());
}

// Drops the height, so that slopes and tall targets do not affect distances and angles.
glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0, v.z};
}

// Null, destroyed, inactive and dead creatures all count as gone. A target without a
// CreatureAISystem has no death to ask about here, so it is gone only by the first three.
bool Gone(const Engine::Transform* target) {
    if (!target || target->IsDestroyed() || !target->GetEntity().ActiveInHierarchy()) return true;
    const auto* creature = target->GetEntity().GetComponent<CreatureAISystem>();
    return creature && creature->IsDead();
}
}  // namespace

void CreatureAISystem::GoTo(glm::vec3 point, float speed) {
    if (!_agent || !_agent->IsEnabled()) return;
    // Speed and the stopped flag are set before the early return, so a change from walking to
    // running works even when no new path is asked for.
    _agent->SetSpeed(speed);
    _agent->SetStopped(false);
    const glm::vec3 moved = point - _requested;
    // The request is skipped only while all three hold: the goal moved less than 0.75 metres, the
    // quarter second is not over, and there is a path. After ResetPath the same point is therefore
    // asked for again at once.
    if (glm::dot(moved, moved) < repathDistance * repathDistance && Now() < _nextRequest && _agent->HasPath())
        return;
    _requested = point;
    _nextRequest = Now() + repathSeconds;
    _agent->SetDestination(point);
}

// A path still being computed is not an arrival, but having no path at all is, so an idle creature
// can choose its next point. Without an agent the answer is false, which is why RoamStep may use
// the agent once this has returned true.
bool CreatureAISystem::ArrivedAtDestination() const {
    if (!_agent || _agent->PathPending()) return false;
    return !_agent->HasPath() || _agent->RemainingDistance() <= _agent->StoppingDistance() + arrival;
}

// Each call takes one step's time off the wait, so it must not be called twice in a step.
bool CreatureAISystem::WaitOver() {
    _waitLeft -= _stepSeconds;
    return _waitLeft <= 0;
}

// Degrees from 0 to 180, the same for left and right. When the point is straight above or below,
// or the creature looks straight up or down, there is no angle to measure and 0 counts as facing
// it.
float CreatureAISystem::FacingAngle(glm::vec3 point) const {
    const glm::vec3 to = Flat(point - GetTransform().Position());
    const glm::vec3 forward = Flat(GetTransform().Forward());
    if (glm::dot(to, to) < 1e-6f || glm::dot(forward, forward) < 1e-6f) return 0;
    const float cosine = glm::dot(glm::normalize(to), glm::normalize(forward));
    // Rounding can push the cosine just past 1, for which acos would give NaN.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

// Out of combat.

void CreatureAISystem::WanderStep() {
    switch (_wanderType) {
        case WanderType::Dynamic:
            RoamStep();
            break;
        case WanderType::Waypoints:
            WayStep();
            break;
        case WanderType::Destination:
            if (!ArrivedAtDestination()) GoTo(_destination, _walkSpeed);
            break;
        case WanderType::Stationary:
            break;
    }
}

void CreatureAISystem::RoamStep() {
    // The order matters: WaitOver is not reached while the creature walks, so the wait runs only
    // after arrival.
    if (!ArrivedAtDestination() || !WaitOver()) return;
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    // This wait is spent at the end of the walk begun below. If no point is found, the creature
    // stands for this wait and then tries again.
    _waitLeft = random.Range(_minWait, _maxWait);
    if (const auto point = Engine::NavMesh::RandomPoint(_home, _wanderRadius, _agent->AreaMask()))
        GoTo(*point, _walkSpeed);
}

void CreatureAISystem::WayStep() {
    if (_waypoints->empty()) return;
    if (!_agent->HasPath() && !_agent->PathPending()) {
        // Back from a fight or a follow: on to the point it was walking to.
        _agent->SetSpeed(_walkSpeed);
        _agent->SetDestination((*_waypoints)[_waypointIndex]);
        return;
    }
    if (ArrivedAtDestination()) AdvanceWaypoint();
}

void CreatureAISystem::FollowStep() {
    const Engine::Transform& leader = *_followTarget;
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 there = leader.Position();
    // Each follower keeps its own place behind the leader, so they do not crowd.
    const int place = FollowPlace(leader, *this);
    const glm::vec3 back = -Flat(leader.Forward());
    // A leader looking straight up or down has no flat direction, and normalizing zero would give
    // NaN, so a fixed direction stands in.
    const glm::vec3 behind = glm::dot(back, back) > 1e-6f ? glm::normalize(back) : glm::vec3(0, 0, -1);
    const float side = place % 2 == 0 ? followSide : -followSide;
    const glm::quat turn = glm::angleAxis(side, glm::vec3(0, 1, 0));
    // The integer division makes the rows: places 0 and 1 stand at the follow distance, one each
    // side, and places 2 and 3 stand 1.6 metres farther back.
    const glm::vec3 spot =
        there + (turn * behind) * (_followDistance + followRow * static_cast<float>(place / 2));

    const float distance = glm::length(Flat(there - here));
    // Measured to the leader, not to the spot. A follower left too far behind is put at its place
    // instead of walking there.
    if (distance > _warpDistance) {
        Warp(spot);
        return;
    }
    // Stops within 0.8 metres of its spot, or when already well inside the follow distance, so it
    // does not push past a leader who walks up to it or turns round.
    if (glm::length(Flat(spot - here)) < arrival * 2 || distance < _followDistance * 0.6f) {
        if (_agent->HasPath()) _agent->ResetPath();
        return;
    }
    GoTo(spot, distance > _catchUpDistance ? _runSpeed : _walkSpeed);
}

// Combat.

void CreatureAISystem::BeginCombat(Engine::Transform* target) {
    if (_isDead || Gone(target) || target == &GetTransform()) return;
    // Read before the state is overwritten. Changing targets in mid-fight is no new start, but
    // turning from flight to fight is.
    const bool started = _combatState != CombatState::Active || _fleeing;
    _currentTarget = target;
    _combatState = CombatState::Active;
    _fleeing = false;
    _targetLostAt = -1;
    if (_agent) _agent->SetAutoBraking(true);
    if (started && _eventsManager) _eventsManager->CombatStarted();
}

// Flight shares the Active state and the current target with a fight; _fleeing alone tells them
// apart. Dropping the attack here keeps a late OnAttackHit from landing a blow.
void CreatureAISystem::BeginFlee(Engine::Transform* from) {
    if (_isDead || Gone(from)) return;
    _currentTarget = from;
    _combatState = CombatState::Active;
    _fleeing = true;
    _isAttacking = false;
    _fleeStartedAt = Now();
}

void CreatureAISystem::EndCombat() {
    // Kept from before the reset, so that ending a fight that was not under way raises no event.
    const bool wasActive = _combatState == CombatState::Active;
    _currentTarget = nullptr;
    _combatState = CombatState::NotActive;
    _isAttacking = false;
    _fleeing = false;
    _targetLostAt = -1;
    if (_agent && _agent->IsEnabled()) {
        _agent->SetSpeed(_walkSpeed);
        _agent->ResetPath();
    }
    // Wanderers walk back home; way walkers take up their way where they left it; followers follow.
    const bool companion = _behaviour == BehaviorType::Companion || _behaviour == BehaviorType::Pet;
    if (_wanderType == WanderType::Dynamic && !companion) {
        GoTo(_home, _walkSpeed);
        // Makes it stand a while at home before it roams again.
        _waitLeft = _minWait;
    }
    if (wasActive && _eventsManager) _eventsManager->CombatEnded();
}

void CreatureAISystem::CombatStep() {
    Engine::Transform* target = _currentTarget.Get();
    if (Gone(target)) {
        EndCombat();
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 there = target->Position();
    const float distance = glm::length(Flat(there - here));
    // Companions keep near their leader, the others near home.
    const bool companion = _behaviour == BehaviorType::Companion || _behaviour == BehaviorType::Pet;
    const glm::vec3 anchor = companion && _followTarget ? _followTarget->Position() : _home;
    const bool tooFar = glm::length(Flat(here - anchor)) > _chaseLimit;
    // With a detection radius of 10 and an attack distance of 2, the larger of 15 and 8 applies,
    // so the target is out of sight beyond 15 metres.
    const bool outOfSight = distance > std::max(DetectionRadius() * 1.5f, _attackDistance * 4);
    // Holds the moment the target was lost, with -1 for not lost. Coming back into range clears
    // it, so only an unbroken absence ends the fight.
    if (outOfSight && _targetLostAt < 0) _targetLostAt = Now();
    if (!outOfSight) _targetLostAt = -1;
    // An attack under way is finished first; the check then runs again on the next step.
    if ((tooFar || (_targetLostAt >= 0 && Now() - _targetLostAt > _loseTargetSeconds)) && !_isAttacking) {
        EndCombat();
        return;
    }
    if (_isAttacking) {
        AttackStep();
        return;
    }
    if (distance <= _attackDistance) {
        if (_agent->HasPath()) _agent->ResetPath();
        // In reach but still cooling down or turned away, it stands and waits.
        if (Now() >= _attackReadyAt && FacingAngle(there) <= _damageAngle) StartAttack();
        return;
    }
    GoTo(there, _runSpeed);
}

void CreatureAISystem::StartAttack() {
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    const int attack = random.Range(0, 3);
    // The same number picks the damage and the trigger, so each attack keeps its own damage.
    _currentDamageAmount = _attackDamages[attack];
    _isAttacking = true;
    // Must be cleared for each attack, or LandBlow would take the new blow for one already landed.
    _blowLanded = false;
    _sawAttackState = false;
    _attackStartedAt = Now();
    if (_animator) {
        static const int triggers[] = {Engine::Animator::StringToHash("Attack1"),
                                       Engine::Animator::StringToHash("Attack2"),
                                       Engine::Animator::StringToHash("Attack3")};
        if (_animator->HasParameter(triggers[attack])) _animator->SetTrigger(triggers[attack]);
    }
    Play(_attackSound.Get());
}

void CreatureAISystem::AttackStep() {
    // The blow lands part way through the attack's clip; without one showing, after a fixed time.
    float progress = (Now() - _attackStartedAt) / attackSeconds;
    bool over = progress >= 1;
    // With a working animator the clip's own time counts. Before the clip shows, progress is held
    // at 0; if it has not shown after 0.9 seconds, the attack ends and the blow lands then. Once a
    // clip that was seen has gone, progress is 1, so a hit point skipped between two frames still
    // gets its blow.
    if (_animator && _animator->IsActiveAndEnabled()) {
        const bool inAttack = _animator->CurrentStateName().starts_with("Attack");
        if (inAttack) {
            _sawAttackState = true;
            progress = _animator->NormalizedTime();
            over = progress >= 1;
        } else if (_sawAttackState) {
            progress = 1;
            over = true;
        } else if (progress < 1) {
            progress = 0;  // the clip has not begun yet
        }
    }
    if (progress >= _hitPoint) LandBlow();
    // The second test ends an attack whose clip runs on past 3.6 seconds. The cooldown counts from
    // the end of the attack, not from its start.
    if (over || Now() - _attackStartedAt > attackSeconds * 4) {
        _isAttacking = false;
        _attackReadyAt = Now() + _attackCooldown;
    }
}

// May come before or after AttackStep reaches the hit point; whichever is first lands the blow,
// and LandBlow ignores the other.
void CreatureAISystem::OnAttackHit(const std::string& /*blow*/) {
    if (_isAttacking) LandBlow();
}

void CreatureAISystem::LandBlow() {
    if (_blowLanded) return;
    // Set before the target is checked, so a miss uses up the blow too.
    _blowLanded = true;
    Engine::Transform* target = _currentTarget.Get();
    if (Gone(target)) return;
    // A target that stepped out of reach or round the side meanwhile is missed.
    const float distance = glm::length(Flat(target->Position() - GetTransform().Position()));
    // The reach is a third wider than for starting: an attack distance of 2 still hits at 2.7
    // metres.
    if (distance <= _attackDistance * 1.35f && FacingAngle(target->Position()) <= _damageAngle) HitTarget();
}

// Needs a current target, which LandBlow has checked. The entity is fetched once up front, so the
// loop does not depend on _currentTarget staying the same while receivers react. The hit lives on
// the stack, so the pointer handed out is good only during the calls.
void CreatureAISystem::HitTarget() {
    Engine::Entity& target = _currentTarget->GetEntity();
    QuestEngine::DamageSystem::DamageValues hit;
    hit.SetAmount(_currentDamageAmount);
    hit.SetDamager(&GetEntity());
    hit.SetTarget(&target);
    for (auto* receiver : target.GetComponents<QuestEngine::DamageSystem::IDamagable>()) {
        receiver->GetDamage(&hit);
        Play(_impactSound.Get());
    }
    _onAttackEvent.Invoke(&hit);
}

void CreatureAISystem::FleeStep() {
    Engine::Transform* from = _currentTarget.Get();
    if (Gone(from) || Now() - _fleeStartedAt > _fleeSeconds) {
        EndCombat();
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    const glm::vec3 away = Flat(here - from->Position());
    if (glm::length(away) > _fleeDistance) {
        EndCombat();
        return;
    }
    // Keeps to its leg until it arrives or 0.75 seconds have passed since the last request, then
    // aims afresh, as the pursuer may have moved.
    if (!ArrivedAtDestination() && Now() < _nextRequest + 0.5f) return;
    // Standing on the very same spot gives no direction away, so it runs straight ahead.
    const glm::vec3 direction =
        glm::dot(away, away) > 1e-6f ? glm::normalize(away) : GetTransform().Forward();
    const auto point =
        Engine::NavMesh::SamplePosition(here + direction * fleeStride, fleeStride, _agent->AreaMask());
    if (point) GoTo(point->position, _runSpeed);
}

void CreatureAISystem::FaceTarget(float seconds) {
    if (_combatState != CombatState::Active || _fleeing || _isDead || Gone(_currentTarget.Get())) return;
    const glm::vec3 to = Flat(_currentTarget->Position() - GetTransform().Position());
    if (glm::length(to) > _attackDistance * 1.5f || glm::dot(to, to) < 1e-6f) return;
    const glm::quat wanted = Engine::LookRotation(glm::normalize(to));
    const float turn = std::min(1.0f, seconds * 8);
    GetTransform().SetRotation(glm::slerp(GetTransform().Rotation(), wanted, turn));
}

}  // namespace CreatureAI
