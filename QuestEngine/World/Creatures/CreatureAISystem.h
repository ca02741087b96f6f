#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Loading/Template.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"
#include "QuestEngine/World/Creatures/ContextHolder.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Damage/DamageEvents.h"

namespace CreatureAI {

class CreatureAIHealthBar;

/// How a creature spends its time out of combat: roaming near home, walking its way, standing, or
/// walking to one place.
enum class WanderType { Dynamic = 0, Waypoints = 1, Stationary = 2, Destination = 3 };
/// How a way goes on at its last point: round again, back the way it came, or anywhere.
enum class WaypointType { Loop = 0, Reverse = 1, Random = 2 };
enum class CombatState { NotActive = 0, Active = 1 };
/// Passive creatures mind their own business and answer a hit, cautious ones keep away from what
/// they notice, companions follow and fight for their leader, aggressive ones hunt what they notice,
/// pets follow and never fight.
enum class BehaviorType { Passive = 0, Cautious = 1, Companion = 2, Aggressive = 3, Pet = 4 };

/// A way: positions shared by everyone who walks it. A reverse way turns the list itself around.
using Way = std::shared_ptr<std::vector<glm::vec3>>;

/// A non-player creature: it wanders or walks a way over the navigation mesh, notices others through
/// its detection, follows a leader, flees, chases and fights with three timed attacks, gives up and
/// goes home, and dies. Its frame work is called by the scene's TickebleManager and does little when
/// far from the camera. The companions on the same entity do the parts: CreatureAIInitializer the
/// set-up, CreatureAIDetection the noticing, CreatureAIEventsManager the commands, and
/// CreatureAIBehaviors the choice of what to do.
class CreatureAISystem : public Engine::Component,
                         public QuestEngine::DamageSystem::IDamagable,
                         public ITickeble,
                         public QuestEngine::IHealthable,
                         public QuestEngine::IContextHolder {
public:
    static void Describe(Engine::Type<CreatureAISystem>& type);
    static void RegisterEnums();

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

    // Switching the whole creature, companions and agent included.
    void EnableAI() { SetAIEnabled(true); }
    void DisableAI() { SetAIEnabled(false); }

    // Ways. The list of positions is kept as given, not copied; the other forms make a new list.
    void SetWaypoints(Way positions);
    void SetWaypoints(const std::vector<Engine::Transform*>& points);
    /// The holder's active descendants, in hierarchy order.
    void SetWaypoints(Engine::Transform* holder);
    /// Raised each time the way wraps round to its first point.
    Engine::Callback<>::HandlerId AddOnWaypointsWayComplete(std::function<void()> handler);
    void RemoveOnWaypointsWayComplete(Engine::Callback<>::HandlerId id);
    GameCore::WiredEvent& OnWaypointNotReachable() { return _onWaypointNotReachable; }

    /// Onto the mesh point nearest the position within 10 m; nothing when there is none.
    void Warp(glm::vec3 position);
    void Warp(Engine::Transform* point);
    void Warp(GameCore::TransformVariable* point);

    void GetDamage(QuestEngine::DamageSystem::DamageValues* damageTaken) override;
    Engine::Callback<float>& OnHealthValueChnaged() override { return _onHealthValueChnaged; }
    Engine::Entity* entity() const override { return &GetEntity(); }
    TickebleManager* TickManager() const override { return TickebleManager::Instance(); }
    void OnTick() override;

    GameCore::WiredEventEntity& DeathEventWithEntity() { return _deathEventWithEntity; }
    GameCore::WiredEvent& DeathEvent() { return _deathEvent; }
    QuestEngine::DamageSystem::DamageEvent& OnAttackEvent() { return _onAttackEvent; }
    /// The amount of each hit taken, after the health fraction is told.
    GameCore::WiredEventInt& OnDamageEvent() { return _onDamageEvent; }

    // What the herd, the NPCs and the missions read and write.
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    Engine::Animator* Animator() const { return _animator.Get(); }
    BehaviorType Behaviour() const { return _behaviour; }
    void SetBehaviour(BehaviorType behaviour) { _behaviour = behaviour; }
    CombatState GetCombatState() const { return _combatState; }
    void SetCombatState(CombatState state) { _combatState = state; }
    Engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(Engine::Transform* target) { _currentTarget = target; }
    Engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    void SetFollowTarget(Engine::Transform* target) { _followTarget = target; }
    bool IsAttacking() const { return _isAttacking; }
    void SetAttacking(bool attacking) { _isAttacking = attacking; }
    bool IsDead() const { return _isDead; }
    /// The entity's tag, which others look for when choosing targets.
    const std::string& TagText() const;
    void SetTagText(std::string tag);
    /// The layers whose entities it notices (bit n for layer n); 0 notices nothing.
    int DetectionLayerMask() const { return _detectionLayerMask; }
    void SetDetectionLayerMask(int mask) { _detectionLayerMask = mask; }
    const std::vector<std::string>& TargetTags() const { return _targetTags; }
    int CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(int health) { _currentHealth = health; }
    int StartingHealth() const { return _startingHealth; }
    void SetStartingHealth(int health) { _startingHealth = health; }
    /// Attack 0, 1 or 2.
    int AttackDamage(int attack) const { return _attackDamages.at(attack); }
    void SetAttackDamage(int attack, int amount) { _attackDamages.at(attack) = amount; }
    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(std::string name) { _displayName = std::move(name); }
    int FactionNumber() const { return _faction; }
    WanderType Wander() const { return _wanderType; }
    void SetWander(WanderType wander) { _wanderType = wander; }
    WaypointType WaypointKind() const { return _waypointType; }
    void SetWaypointKind(WaypointType kind) { _waypointType = kind; }
    /// Walks to one place and stands there (the destination wander).
    void SetDestination(glm::vec3 destination);
    const Way& Waypoints() const { return _waypoints; }
    int WaypointIndex() const { return _waypointIndex; }
    glm::vec3 Home() const { return _home; }
    float DetectionRadius() const;
    void SetDetectionRadius(float radius);
    int StartingDetectionRadius() const { return _detectionRadius; }

    CreatureAIBehaviors* Behaviors() const { return _behaviors.Get(); }
    CreatureAIDetection* Detection() const { return _detection.Get(); }
    CreatureAIEventsManager* EventsManager() const { return _eventsManager.Get(); }
    CreatureAIInitializer* Initializer() const { return _initializer.Get(); }

    // The steps the behaviours are made of.
    /// Roams near home, walks its way, stands, or goes to its destination, by its wander kind.
    void WanderStep();
    /// Keeps near the follow target, a little apart from the others following it; runs to catch up
    /// and is put beside it when left far behind.
    void FollowStep();
    /// Closes in on the current target and attacks it; gives up when it is lost or too far from home.
    void CombatStep();
    /// Runs away from the current target until it is far enough.
    void FleeStep();
    /// Starts fighting the target now.
    void BeginCombat(Engine::Transform* target);
    /// Forgets the target and goes back to what it did before.
    void EndCombat();
    /// Starts running away from the target.
    void BeginFlee(Engine::Transform* from);
    /// Goes to its death at once.
    void Kill();
    /// The moment of contact named by an attack clip: the blow lands now rather than at the hit point.
    void OnAttackHit(const std::string& blow);

    // For the companions.
    void SetUp();
    void TestPath(glm::vec3 destination);
    float WalkSpeed() const { return _walkSpeed; }
    float RunSpeed() const { return _runSpeed; }
    float AttackDistance() const { return _attackDistance; }
    bool IsFleeing() const { return _fleeing; }
    /// Turns the creature towards its target while it stands to fight.
    void FaceTarget(float seconds);
    bool Debug() const { return _debug; }

private:
    void SetAIEnabled(bool enabled);
    void TakeDamage(int amount, Engine::Transform* attacker, int ragdollForce);
    void Die();
    void AdvanceWaypoint();
    bool ArrivedAtDestination() const;
    bool WaitOver();
    void RoamStep();
    void WayStep();
    void StartAttack();
    void AttackStep();
    void LandBlow();
    void HitTarget();
    void Move();
    bool KeepOnMesh();
    bool FarFromCamera() const;
    void ShowCombatText(int amount);
    void Play(Engine::AudioClip* clip);
    void GoTo(glm::vec3 point, float speed);
    float FacingAngle(glm::vec3 point) const;
    /// Takes the body away after a while.
    void StartBodyRemoval();
    void RemoveBody();
    /// A creature that comes back after its body was taken away comes back whole.
    void Revive();

    // Settings.
    bool _debug = false;
    std::string _displayName;
    int _faction = 0;
    BehaviorType _behaviour = BehaviorType::Passive;
    WanderType _wanderType = WanderType::Dynamic;
    WaypointType _waypointType = WaypointType::Reverse;
    float _wanderRadius = 12;
    float _minWait = 2;
    float _maxWait = 6;
    float _walkSpeed = 1.5f;
    float _runSpeed = 4;
    /// Metres a second that the Walk and Run clips cover at their own speed: the clips play faster
    /// or slower so that the feet keep pace with the ground.
    float _walkClipSpeed = 1.2f;
    float _runClipSpeed = 4;
    int _startingHealth = 20;
    std::vector<int> _attackDamages{2, 3, 5};
    float _attackDistance = 1.6f;
    float _damageAngle = 50;
    float _attackCooldown = 1.2f;
    /// How far through an attack clip the blow lands.
    float _hitPoint = 0.5f;
    int _detectionRadius = 12;
    int _detectionLayerMask = ~0;
    std::vector<std::string> _targetTags{"Player"};
    float _chaseLimit = 35;
    float _loseTargetSeconds = 4;
    float _fleeDistance = 16;
    /// A flight ends after this long even when the threat keeps up.
    float _fleeSeconds = 12;
    float _followDistance = 3;
    float _catchUpDistance = 9;
    float _warpDistance = 45;
    float _corpseSeconds = 6;
    float _farDistance = 70;
    Engine::Ref<Engine::AudioClip> _impactSound;
    Engine::Ref<Engine::AudioClip> _attackSound;
    Engine::Ref<Engine::AudioClip> _deathSound;
    Engine::Ref<Engine::Template> _combatTextTemplate;

    GameCore::WiredEvent _deathEvent;
    GameCore::WiredEventEntity _deathEventWithEntity;
    QuestEngine::DamageSystem::DamageEvent _onAttackEvent;
    GameCore::WiredEvent _onWaypointsWayComplete;
    GameCore::WiredEvent _onWaypointNotReachable;
    GameCore::WiredEventInt _onDamageEvent;
    Engine::Callback<float> _onHealthValueChnaged;

    // The companions and engine parts, found at wake.
    Engine::Ref<CreatureAIInitializer> _initializer;
    Engine::Ref<CreatureAIDetection> _detection;
    Engine::Ref<CreatureAIEventsManager> _eventsManager;
    Engine::Ref<CreatureAIBehaviors> _behaviors;
    Engine::Ref<CreatureAIHealthBar> _healthBar;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioSource> _audio;

    // State.
    Way _waypoints = std::make_shared<std::vector<glm::vec3>>();
    int _waypointIndex = 0;
    int _previousWaypointIndex = 0;
    glm::vec3 _destination{0};
    /// A destination whose path could not be tested yet.
    std::optional<glm::vec3> _untestedPath;
    glm::vec3 _home{0};
    int _currentHealth = 20;
    bool _isDead = false;
    int _currentDamageAmount = 0;
    Engine::Ref<Engine::Transform> _currentTarget;
    Engine::Ref<Engine::Transform> _followTarget;
    CombatState _combatState = CombatState::NotActive;
    bool _isAttacking = false;
    bool _deathDelay = false;
    bool _removed = false;
    Engine::RoutineHandle _bodyRemoval;
    bool _fleeing = false;
    float _waitLeft = 0;
    float _attackReadyAt = 0;
    float _attackStartedAt = 0;
    bool _blowLanded = false;
    float _targetLostAt = -1;
    int _thinkCountdown = 0;
    float _lastTick = 0;
    float _stepSeconds = 0;
    glm::vec3 _requested{0};
    float _nextRequest = 0;
    bool _sawAttackState = false;
    float _fleeStartedAt = 0;
};

}  // namespace CreatureAI
