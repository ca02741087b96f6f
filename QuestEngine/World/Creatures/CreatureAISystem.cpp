/*
 * Runs one creature's life on the navigation mesh, from waking through moving, being hurt and
 * dying to coming back. Woken finds the neighbouring components, any of which may be missing, and
 * has the creature set up; from then on OnTick, called through the TickebleManager, picks a wander
 * or follow step, keeps the agent on the mesh, steps the behaviours and matches the animation to
 * the speed. Ways and destinations go to the agent, and TestPath turns the creature stationary
 * when a place it walks to cannot be reached. Damage runs from GetDamage through TakeDamage to
 * Die, which starts a timed removal of the body. The flags _isDead and _removed carry that state
 * across switching off and on, so that Enabled knows whether to revive the creature or go on with
 * the removal.
 */
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Services/Pool/SpawnedObject.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAIFloating.h"

namespace CreatureAI {

// What data may call:
//   EnableAI(), DisableAI()               the creature as a whole
//   SetWaypoints(holder), Warp(point)     a way from a holder's children; a jump onto the mesh
//   SetDestination(position), Kill()

namespace {
constexpr float warpReach = 10;
// Much wider than a warp's reach, because KeepOnMesh uses it to bring back a creature that has no
// mesh under it at all.
constexpr float meshSearchReach = 1000;
// Used together with auto braking off: the agent goes almost onto each point and does not slow
// down before it.
constexpr float wayStoppingDistance = 0.1f;
}  // namespace

void CreatureAISystem::RegisterEnums() {
    using Engine::Enums;
    // Each quoted name is tied to its enumerator by hand, so a new enumerator needs its pair here
    // before it can be found by name.
    Enums::Add<WanderType>("CreatureAI.WanderType", {{"Dynamic", WanderType::Dynamic},
                                                     {"Waypoints", WanderType::Waypoints},
                                                     {"Stationary", WanderType::Stationary},
                                                     {"Destination", WanderType::Destination}});
    Enums::Add<WaypointType>(
        "CreatureAI.WaypointType",
        {{"Loop", WaypointType::Loop}, {"Reverse", WaypointType::Reverse}, {"Random", WaypointType::Random}});
    Enums::Add<CombatState>("CreatureAI.CombatState",
                            {{"NotActive", CombatState::NotActive}, {"Active", CombatState::Active}});
    Enums::Add<BehaviorType>("CreatureAI.BehaviorType", {{"Passive", BehaviorType::Passive},
                                                         {"Cautious", BehaviorType::Cautious},
                                                         {"Companion", BehaviorType::Companion},
                                                         {"Aggressive", BehaviorType::Aggressive},
                                                         {"Pet", BehaviorType::Pet}});
}

void CreatureAISystem::Describe(Engine::Type<CreatureAISystem>& type) {
    using Self = CreatureAISystem;
    // The quoted names are what the outside sees and need not match the member: "DeathEvent"
    // stands for _deathEvent. The casts pick one overload of SetWaypoints and Warp; Warp is
    // entered twice, once for a transform and once for a transform variable. Run-time state such
    // as the way, the targets and the timers is not described.
    type.Field("_debug", &Self::_debug)
        .Field("_displayName", &Self::_displayName)
        .Field("_faction", &Self::_faction)
        .Field("_behaviour", &Self::_behaviour)
        .Field("_wanderType", &Self::_wanderType)
        .Field("_waypointType", &Self::_waypointType)
        .Field("_wanderRadius", &Self::_wanderRadius)
        .Field("_minWait", &Self::_minWait)
        .Field("_maxWait", &Self::_maxWait)
        .Field("_walkSpeed", &Self::_walkSpeed)
        .Field("_runSpeed", &Self::_runSpeed)
        .Field("_walkClipSpeed", &Self::_walkClipSpeed)
        .Field("_runClipSpeed", &Self::_runClipSpeed)
        .Field("_startingHealth", &Self::_startingHealth)
        .Field("_attackDamages", &Self::_attackDamages)
        .Field("_attackDistance", &Self::_attackDistance)
        .Field("_damageAngle", &Self::_damageAngle)
        .Field("_attackCooldown", &Self::_attackCooldown)
        .Field("_hitPoint", &Self::_hitPoint)
        .Field("_detectionRadius", &Self::_detectionRadius)
        .Field("_detectionLayerMask", &Self::_detectionLayerMask)
        .Field("_targetTags", &Self::_targetTags)
        .Field("_chaseLimit", &Self::_chaseLimit)
        .Field("_loseTargetSeconds", &Self::_loseTargetSeconds)
        .Field("_fleeDistance", &Self::_fleeDistance)
        .Field("_fleeSeconds", &Self::_fleeSeconds)
        .Field("_followDistance", &Self::_followDistance)
        .Field("_catchUpDistance", &Self::_catchUpDistance)
        .Field("_warpDistance", &Self::_warpDistance)
        .Field("_corpseSeconds", &Self::_corpseSeconds)
        .Field("_farDistance", &Self::_farDistance)
        .Field("_impactSound", &Self::_impactSound)
        .Field("_attackSound", &Self::_attackSound)
        .Field("_deathSound", &Self::_deathSound)
        .Field("_combatTextTemplate", &Self::_combatTextTemplate)
        .Field("DeathEvent", &Self::_deathEvent)
        .Field("DeathEventWithEntity", &Self::_deathEventWithEntity)
        .Field("OnAttackEvent", &Self::_onAttackEvent)
        .Field("_onWaypointsWayComplete", &Self::_onWaypointsWayComplete)
        .Field("OnWaypointNotReachable", &Self::_onWaypointNotReachable)
        .Field("OnDamageEvent", &Self::_onDamageEvent)
        .Operation("EnableAI", &Self::EnableAI)
        .Operation("DisableAI", &Self::DisableAI)
        .Operation("SetWaypoints", static_cast<void (Self::*)(Engine::Transform*)>(&Self::SetWaypoints))
        .Operation("Warp", static_cast<void (Self::*)(Engine::Transform*)>(&Self::Warp))
        .Operation("Warp", static_cast<void (Self::*)(GameCore::TransformVariable*)>(&Self::Warp))
        .Operation("SetDestination", &Self::SetDestination)
        .Operation("Kill", &Self::Kill)
        .Operation("OnAttackHit", &Self::OnAttackHit)
        .Property("DisplayName", &Self::DisplayName, &Self::SetDisplayName)
        .Property("IsDead", &Self::IsDead)
        .Property("CurrentHealth", &Self::CurrentHealth);
}

void CreatureAISystem::Woken() {
    Engine::Entity& entity = GetEntity();
    _initializer = entity.GetComponent<CreatureAIInitializer>();
    _detection = entity.GetComponent<CreatureAIDetection>();
    _eventsManager = entity.GetComponent<CreatureAIEventsManager>();
    _behaviors = entity.GetComponent<CreatureAIBehaviors>();
    _agent = entity.GetComponent<Engine::NavMeshAgent>();
    _animator = entity.GetComponentInChildren<Engine::Animator>();
    _audio = entity.GetComponentInChildren<Engine::AudioSource>();
    _healthBar = entity.GetComponentInChildren<CreatureAIHealthBar>(true);
    // With an initializer the set-up is left to it; SetUp is called from here only when there is
    // none.
    if (_initializer)
        _initializer->Initialize(*this);
    else
        SetUp();
}

void CreatureAISystem::SetUp() {
    _currentHealth = _startingHealth;
    _currentDamageAmount = _attackDamages.empty() ? 0 : _attackDamages[0];
    // Makes the list exactly three long, as AttackDamage reads it with at(), which throws outside
    // the range. Missing entries take the first attack's damage: {4} becomes {4, 4, 4}, an empty
    // list becomes {0, 0, 0}, and a longer list loses its tail.
    _attackDamages.resize(3, _currentDamageAmount);
    _home = GetTransform().Position();
    // A random first wait, so that creatures set up at the same moment do not all move off
    // together.
    _waitLeft = Engine::Runtime::Current().GetRandom().Range(0.0f, _maxWait);
    if (!_agent) return;
    _agent->SetSpeed(_walkSpeed);
    // Only these two kinds have a place to go from the start. The path is tested at once, which
    // may already turn the creature stationary.
    if (_wanderType == WanderType::Waypoints && !_waypoints->empty()) {
        _agent->SetDestination((*_waypoints)[_waypointIndex]);
        TestPath((*_waypoints)[_waypointIndex]);
    } else if (_wanderType == WanderType::Destination) {
        _agent->SetDestination(_destination);
        TestPath(_destination);
    }
}

void CreatureAISystem::Enabled() {
    // Tested before _isDead, because a creature whose body was taken away is still marked dead and
    // must be revived, not removed a second time.
    if (_removed)
        Revive();
    else if (_isDead)
        StartBodyRemoval();  // its removal may have been stopped with its routines
    if (TickebleManager* manager = TickManager()) manager->Add(this);
}

void CreatureAISystem::Disabled() {
    if (TickebleManager* manager = TickebleManager::Instance()) manager->Remove(this);
    // Taken out of the world (back to a pool, say) rather than switched off: it comes back anew.
    if (!GetEntity().ActiveInHierarchy()) _removed = true;
}

// Switches the components and leaves the entity active, so Disabled does not mark the creature as
// removed and EnableAI later finds it with the same health and target.
void CreatureAISystem::SetAIEnabled(bool enabled) {
    if (_agent) _agent->SetEnabled(enabled);
    if (_behaviors) _behaviors->SetEnabled(enabled);
    if (_eventsManager) _eventsManager->SetEnabled(enabled);
    if (_initializer) _initializer->SetEnabled(enabled);
    if (_detection) _detection->SetEnabled(enabled);
    SetEnabled(enabled);
}

// Ways.

void CreatureAISystem::SetWaypoints(Way positions) {
    // A null way becomes an empty list, so _waypoints is never null and the other methods read it
    // without a check.
    _waypoints = positions ? std::move(positions) : std::make_shared<std::vector<glm::vec3>>();
    _waypointIndex = 0;
    _wanderType = WanderType::Waypoints;
    // Every form of SetWaypoints ends here and resets the kind to Reverse; a caller who wants Loop
    // or Random must call SetWaypointKind afterwards.
    _waypointType = WaypointType::Reverse;
    // A way may be given before Woken has looked up the agent.
    if (!_agent) _agent = GetEntity().GetComponent<Engine::NavMeshAgent>();
    if (!_agent) return;
    _agent->SetStoppingDistance(wayStoppingDistance);
    _agent->SetAutoBraking(false);
    if (!_waypoints->empty()) _agent->SetDestination((*_waypoints)[0]);
    _waitLeft = 0;
}

void CreatureAISystem::SetWaypoints(const std::vector<Engine::Transform*>& points) {
    auto positions = std::make_shared<std::vector<glm::vec3>>();
    // Positions are read once, so a point that moves later does not move the way. The pointers
    // must not be null.
    for (const Engine::Transform* point : points)
        positions->push_back(point->Position());
    SetWaypoints(std::move(positions));
}

void CreatureAISystem::SetWaypoints(Engine::Transform* holder) {
    if (!holder) return;
    SetWaypoints(GameCore::Tools::GetAllChilds(*holder));
}

// The returned id is what RemoveOnWaypointsWayComplete needs to take the handler off again.
Engine::Callback<>::HandlerId CreatureAISystem::AddOnWaypointsWayComplete(std::function<void()> handler) {
    return _onWaypointsWayComplete.AddListener(nullptr, std::move(handler));
}

void CreatureAISystem::RemoveOnWaypointsWayComplete(Engine::Callback<>::HandlerId id) {
    _onWaypointsWayComplete.RemoveListener(id);
}

// Chooses the next point, sends the agent there and tests the path. A way of one point keeps its
// index and never raises the completion event; the same point is simply asked for again.
void CreatureAISystem::AdvanceWaypoint() {
    std::vector<glm::vec3>& way = *_waypoints;
    if (way.empty()) return;
    const int count = static_cast<int>(way.size());
    if (_waypointType == WaypointType::Random) {
        if (count >= 2) {
            _previousWaypointIndex = _waypointIndex;
            Engine::Random& random = Engine::Runtime::Current().GetRandom();
            // Draws until the point differs from the current one. This ends only because there are
            // at least two points.
            do {
                _waypointIndex = random.Range(0, count);
            } while (_waypointIndex == _previousWaypointIndex);
        }
    } else if (count >= 2) {
        ++_waypointIndex;
        // With points A, B, C in Reverse, index 2 steps to 3 and wraps to 0, and the list becomes
        // C, B, A. The creature is given C once more, where it already is, and then goes on to B
        // and A.
        if (_waypointIndex == count) {
            _waypointIndex = 0;
            // The reference taken at the top must not be used after this call: a handler that sets
            // a new way may release the old list.
            _onWaypointsWayComplete.Invoke();
            // A handler may have given a new way: the reversal works on whichever list is current.
            if (_waypointType == WaypointType::Reverse) std::reverse(_waypoints->begin(), _waypoints->end());
        }
    }
    if (_waypoints->empty()) return;
    // The list is shared, so another holder may have shortened it. With index 4 and a list cut to
    // 3 points, the step gives 5, which misses the wrap test; the clamp makes it 2, and the next
    // call wraps as usual.
    _waypointIndex = std::min(_waypointIndex, static_cast<int>(_waypoints->size()) - 1);
    const glm::vec3 next = (*_waypoints)[_waypointIndex];
    if (_agent && _agent->IsEnabled()) _agent->SetDestination(next);
    TestPath(next);
}

// Asks for a path and accepts only a complete one. The destination is taken by value, which
// matters when OnTick passes in the content of _untestedPath, since that is reset below.
void CreatureAISystem::TestPath(glm::vec3 destination) {
    if (!_agent) return;
    // Off the mesh no path can be asked for (a scene's mesh is made after its creatures wake): the
    // test waits until the agent stands on one.
    if (!_agent->IsOnNavMesh()) {
        // Only the latest destination is kept; OnTick tries it again each time the creature
        // thinks.
        _untestedPath = destination;
        return;
    }
    _untestedPath.reset();
    Engine::NavMeshPath path;
    _agent->CalculatePath(destination, path);
    if (path.status == Engine::NavMeshPathStatus::PathComplete) return;
    // Only a walk to a fixed place is given up. For the other wander kinds a failed path leaves
    // the creature's wander as it is.
    const bool walking = _wanderType == WanderType::Waypoints || _wanderType == WanderType::Destination;
    if (walking) {
        Engine::Log::Error(Engine::Format("{0} cannot reach ({1}, {2}, {3}) and stands still",
                                          GetEntity().Name(), destination.x, destination.y, destination.z),
                           Path());
        // This lasts until the wander kind is set again, as SetWaypoints and SetDestination do.
        _wanderType = WanderType::Stationary;
        _agent->ResetPath();
    }
    // Raised last, after the creature has been stopped, so a handler can give a new way or
    // destination without it being undone here. A path that fails entirely does not raise it.
    if (path.status == Engine::NavMeshPathStatus::PathPartial) _onWaypointNotReachable.Invoke();
}

void CreatureAISystem::SetDestination(glm::vec3 destination) {
    _destination = destination;
    _wanderType = WanderType::Destination;
    // Without a working agent the destination and the wander kind are still stored, but nothing is
    // sent or tested.
    if (!_agent || !_agent->IsEnabled()) return;
    _agent->SetDestination(destination);
    TestPath(destination);
}

void CreatureAISystem::Warp(glm::vec3 position) {
    const auto nearest = Engine::NavMesh::SamplePosition(position, warpReach, Engine::NavMesh::AllAreas);
    if (nearest && _agent) _agent->Warp(nearest->position);
}

void CreatureAISystem::Warp(Engine::Transform* point) {
    if (point) Warp(point->Position());
}

void CreatureAISystem::Warp(GameCore::TransformVariable* point) {
    // Both the variable and the transform it holds may be absent; either way the creature stays
    // put.
    if (point && point->Value()) Warp(point->Value()->Position());
}

const std::string& CreatureAISystem::TagText() const {
    return GetEntity().Tag();
}

void CreatureAISystem::SetTagText(std::string tag) {
    GetEntity().SetTag(std::move(tag));
}

float CreatureAISystem::DetectionRadius() const {
    // Without a detection companion the configured starting radius is given.
    return _detection ? _detection->DetectionRadius() : static_cast<float>(_detectionRadius);
}

void CreatureAISystem::SetDetectionRadius(float radius) {
    // The configured radius is left alone, so StartingDetectionRadius still tells the value from
    // the settings.
    if (_detection) _detection->SetDetectionRadius(radius);
}

// The frame.

void CreatureAISystem::OnTick() {
    const float now = static_cast<float>(Engine::Time::Now());
    if (_isDead) return;
    // Far from the camera a creature thinks every eighth frame; its agent walks on meanwhile.
    if (FarFromCamera()) {
        // The first far frame takes the countdown from 0 to -1 and thinks at once. It is then set
        // to 8, so seven frames are skipped and the eighth thinks.
        if (--_thinkCountdown > 0) return;
        _thinkCountdown = 8;
    } else {
        _thinkCountdown = 0;
    }
    // The time since the last thought rather than the last frame: at 60 frames a second a far
    // creature gets steps of about 0.13 s. Before the first thought there is nothing to subtract,
    // so the frame time serves.
    _stepSeconds = _lastTick > 0 ? now - _lastTick : Engine::Time::DeltaTime();
    _lastTick = now;
    if (_untestedPath) TestPath(*_untestedPath);

    const bool agentOn = _agent && _agent->IsEnabled();
    const bool notCombat = agentOn && _combatState == CombatState::NotActive && !_deathDelay;
    if (_debug) Engine::Log::Info(Engine::Format("notCombat : {0}", notCombat), Path());
    if (notCombat) {
        const bool companion = _behaviour == BehaviorType::Companion || _behaviour == BehaviorType::Pet;
        // A companion or pet without a leader neither follows nor wanders.
        const bool canFollow = _followTarget && companion;
        if (_debug) Engine::Log::Info(Engine::Format("canFollow : {0}", canFollow), Path());
        if (canFollow)
            FollowStep();
        else if (!companion)
            WanderStep();
    }
    // When no mesh can be found, the behaviours and the animation are left out for this tick. A
    // creature whose agent is off skips the check and goes on.
    if (agentOn && !KeepOnMesh()) return;
    if (_behaviors && _behaviors->IsEnabled()) _behaviors->Step();
    Move();
}

// Returns whether the agent stands on the mesh, after moving it to the nearest point if need be.
// The caller must have checked that there is an agent.
bool CreatureAISystem::KeepOnMesh() {
    if (_agent->IsOnNavMesh()) return true;
    const auto nearest = Engine::NavMesh::SamplePosition(GetTransform().Position(), meshSearchReach,
                                                         Engine::NavMesh::AllAreas);
    if (!nearest) return false;
    _agent->Warp(nearest->position);
    return true;
}

bool CreatureAISystem::FarFromCamera() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the creature counts as near and thinks every frame.
    if (!camera) return false;
    const glm::vec3 offset = camera->GetTransform().Position() - GetTransform().Position();
    // Compares squares to save the root: 70 m is tested as 4900.
    return glm::dot(offset, offset) > _farDistance * _farDistance;
}

void CreatureAISystem::Move() {
    if (!_animator || !_agent) return;
    static const int speed = Engine::Animator::StringToHash("Speed");
    static const int walk = Engine::Animator::StringToHash("Walk");
    static const int run = Engine::Animator::StringToHash("Run");
    const float velocity = glm::length(_agent->Velocity());
    if (_animator->HasParameter(speed)) _animator->SetFloat(speed, velocity);
    const int state = _animator->CurrentStateHash();
    float rate = 1;
    // At 1.5 m/s with a walk clip made for 1.2 m/s the clip plays at 1.25. States other than Walk
    // and Run keep rate 1, so an attack is not sped up by movement.
    if (state == walk) rate = velocity / _walkClipSpeed;
    if (state == run) rate = velocity / _runClipSpeed;
    // The lower bound keeps a clip moving when the agent stands still, where the rate would be 0.
    _animator->SetSpeed(std::clamp(rate, 0.4f, 2.5f));
}

void CreatureAISystem::Play(Engine::AudioClip* clip) {
    if (clip && _audio) _audio->PlayOneShot(clip);
}

// Damage and death.

void CreatureAISystem::GetDamage(QuestEngine::DamageSystem::DamageValues* damageTaken) {
    if (!damageTaken) return;
    Engine::Entity* damager = damageTaken->Damager();
    // A hit without a damager still hurts, but leaves nobody to answer.
    TakeDamage(damageTaken->Amount(), damager ? &damager->GetTransform() : nullptr, 100);
}

void CreatureAISystem::TakeDamage(int amount, Engine::Transform* attacker, int /*ragdollForce*/) {
    // Hits on a corpse do nothing, so they cannot raise the death events a second time.
    if (_isDead) return;
    _currentHealth -= amount;
    // Both sides are cast because whole-number division would give 0 for any partial health; 15 of
    // 20 gives 0.75.
    const float fraction = static_cast<float>(_currentHealth) / static_cast<float>(_startingHealth);
    if (!_onHealthValueChnaged.Empty()) _onHealthValueChnaged.Invoke(fraction);
    _onDamageEvent.Invoke(amount);
    if (_healthBar) _healthBar->Show(fraction);
    ShowCombatText(amount);
    if (_currentHealth <= 0) {
        Die();
        return;
    }
    // Only a creature that survived the hit gets this far; from here on it is about noticing the
    // attacker and answering.
    if (!attacker) return;
    if (_detection) _detection->Reach(attacker);
    if (_behaviors && _behaviors->IsEnabled()) _behaviors->Hit(attacker);
}

void CreatureAISystem::ShowCombatText(int amount) {
    if (!_combatTextTemplate) return;
    CreatureAICombatText::Spawn(*_combatTextTemplate, amount,
                                GetTransform().Position() + glm::vec3(0, 1.4f, 0));
}

// Goes straight to death: unlike a hit, it raises no damage or health event and shows no combat
// text.
void CreatureAISystem::Kill() {
    if (_isDead) return;
    _currentHealth = 0;
    Die();
}

void CreatureAISystem::Die() {
    // The state is set before the events are raised, so a handler sees a dead creature without a
    // target, and a hit or Kill from inside it returns at once.
    _isDead = true;
    _deathDelay = true;
    _combatState = CombatState::NotActive;
    _isAttacking = false;
    _currentTarget = nullptr;
    _deathEvent.Invoke();
    _deathEventWithEntity.Invoke(&GetEntity());
    if (_agent && _agent->IsEnabled()) {
        _agent->ResetPath();
        // The agent stays stopped until Revive releases it.
        _agent->SetStopped(true);
    }
    if (_animator) {
        static const int dead = Engine::Animator::StringToHash("Dead");
        static const int speed = Engine::Animator::StringToHash("Speed");
        // Has to be done here, because OnTick returns early for the dead and Move no longer
        // updates the speed.
        if (_animator->HasParameter(speed)) _animator->SetFloat(speed, 0);
        if (_animator->HasParameter(dead)) _animator->SetBool(dead, true);
    }
    Play(_deathSound.Get());
    if (_healthBar) _healthBar->Hide();
    StartBodyRemoval();
}

void CreatureAISystem::StartBodyRemoval() {
    // Drops a removal still waiting, so that at most one is pending. When Enabled calls this again
    // for a corpse, the wait starts afresh at the full _corpseSeconds.
    StopRoutine(_bodyRemoval);
    // A routine, so that stopping the creature's routines stops it too.
    if (GetEntity().ActiveInHierarchy())
        _bodyRemoval = GameCore::Tools::DelayAction(*this, _corpseSeconds, [this] { RemoveBody(); });
}

void CreatureAISystem::RemoveBody() {
    _deathDelay = false;
    // Must be set before the entity is handed back, since Enabled reads it to decide on a revival
    // when the creature returns.
    _removed = true;
    // A creature from a pool goes back to it; one without a SpawnedObject is only switched off and
    // can be activated again.
    if (auto* pooled = GetEntity().GetComponent<GameCore::SpawnedObject>())
        pooled->PushToPool();
    else
        GetEntity().SetActive(false);
}

// Undoes what Die and RemoveBody left behind. The wander kind, the way and the place on it stay as
// they were.
void CreatureAISystem::Revive() {
    _removed = false;
    _isDead = false;
    _deathDelay = false;
    _currentHealth = _startingHealth;
    _combatState = CombatState::NotActive;
    _currentTarget = nullptr;
    // It may come back in another place, so home is taken anew from where it now stands.
    _home = GetTransform().Position();
    if (_agent) _agent->SetStopped(false);
    if (_animator) {
        static const int dead = Engine::Animator::StringToHash("Dead");
        if (_animator->HasParameter(dead)) _animator->SetBool(dead, false);
        _animator->Rebind();
    }
}

}  // namespace CreatureAI
