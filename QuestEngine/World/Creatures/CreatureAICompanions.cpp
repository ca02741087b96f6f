/*
 * Supplies the helpers around a CreatureAISystem: set-up, noticing targets, outside commands and
 * the steps of each behaviour. Enter and exit reports of a radius detector keep a list of noticed
 * transforms; NearestTarget filters that list again when a behaviour looks around, and the result
 * goes to BeginCombat or BeginFlee. Combat state, current target and follow target are read from
 * the CreatureAISystem, which the detection, the events manager and the behaviours each look up in
 * Woken and do nothing much without.
 */
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"

#include <algorithm>

#include "Engine/Physics/Physics.h"
#include "Engine/Runtime/Time.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace CreatureAI {

// What data may call:
//   CreatureAIEventsManager: TameCreature, SetFollowerTarget, ResumeFollowing, SetCombatTarget,
//                            ClearTarget, KillCreature
//   CreatureAIBehaviors: the five behaviour steps
//   CreatureAIDetection: SearchForNewTarget

namespace {
/// Eyes and the middle of a body stand about this high over the feet.
constexpr float eyeHeight = 0.6f;
}  // namespace

// The initializer.

void CreatureAIInitializer::Describe(Engine::Type<CreatureAIInitializer>& type) {
    type.Property("Initialized", &CreatureAIInitializer::Initialized);
}

void CreatureAIInitializer::Initialize(CreatureAISystem& ai) {
    ai.SetUp();
    // Set after SetUp and before the event, so listeners find the creature set up and Initialized
    // already true.
    _initialized = true;
    _oninitialized.Invoke();
}

// The detection.

void CreatureAIDetection::Describe(Engine::Type<CreatureAIDetection>& type) {
    type.Operation("SearchForNewTarget", &CreatureAIDetection::SearchForNewTarget)
        .Property("DetectionRadius", &CreatureAIDetection::DetectionRadius,
                  &CreatureAIDetection::SetDetectionRadius);
}

void CreatureAIDetection::Woken() {
    _ai = GetEntity().GetComponent<CreatureAISystem>();
    _radiusDetector = GetEntity().GetComponent<IRadiusDetector>();
    // Later uses of the detector test this object as well as the interface. A detector that is not
    // an Engine::Object leaves it null, and those uses are then skipped.
    _radiusDetectorObject = dynamic_cast<Engine::Object*>(_radiusDetector);
    if (_radiusDetector && _ai)
        _radiusDetector->SetRadius(static_cast<float>(_ai->StartingDetectionRadius()));
}

void CreatureAIDetection::Enabled() {
    if (_radiusDetector && _radiusDetectorObject) {
        _radiusDetector->enabled(true);
        // The returned handlers are kept because Disabled needs them to take off these same
        // subscriptions.
        _enterHandler =
            _radiusDetector->AddOnEnterRadius(this, [this](Engine::Entity* e) { TargetFound(e); });
        _exitHandler = _radiusDetector->AddOnExitRadius(this, [this](Engine::Entity* e) { TargetLost(e); });
    }
    if (::FixedTickebleManager* manager = FixedTickebleManager()) manager->Add(this);
}

void CreatureAIDetection::Disabled() {
    if (_radiusDetector && _radiusDetectorObject) {
        _radiusDetector->enabled(false);
        _radiusDetector->RemoveOnEnterRadius(_enterHandler);
        _radiusDetector->RemoveOnExitRadius(_exitHandler);
    }
    if (::FixedTickebleManager* manager = ::FixedTickebleManager::Instance()) manager->Remove(this);
}

void CreatureAIDetection::OnFixedTick() {
    // A switched-off creature does nothing, turning included.
    if (_ai && _ai->IsEnabled()) _ai->FaceTarget(Engine::Time::FixedDeltaTime());
}

// Reads 0 when there is no usable detector.
float CreatureAIDetection::DetectionRadius() const {
    return _radiusDetector && _radiusDetectorObject ? _radiusDetector->Radius() : 0;
}

void CreatureAIDetection::SetDetectionRadius(float radius) {
    if (_radiusDetector && _radiusDetectorObject) _radiusDetector->SetRadius(radius);
}

// The detector's enter report is filtered here, and a transform already in the list is not added
// twice.
void CreatureAIDetection::TargetFound(Engine::Entity* entity) {
    if (!entity || !IsTarget(*entity)) return;
    Engine::Transform* transform = &entity->GetTransform();
    if (!Notices(transform)) _noticed.emplace_back(transform);
}

// Does not ask IsTarget, so something that died or changed its tag since it was noticed is still
// taken off the list.
void CreatureAIDetection::TargetLost(Engine::Entity* entity) {
    if (!entity) return;
    const Engine::Transform* transform = &entity->GetTransform();
    std::erase_if(_noticed, [transform](const auto& seen) { return seen.Get() == transform; });
}

// A target must be on a layer of the mask and carry one of the target tags, so an empty tag list
// accepts nothing. Another creature must also be alive and of a different faction; anything
// without a CreatureAISystem passes on layer and tag alone.
bool CreatureAIDetection::IsTarget(const Engine::Entity& entity) const {
    if (!_ai || &entity == &GetEntity()) return false;
    const int layer = entity.Layer();
    // The range test keeps the shift within 32 bits. With a mask of 12, layer 3 gives 8 and
    // passes, while layer 1 gives 2 and is refused.
    if (layer < 0 || layer > 31 || (_ai->DetectionLayerMask() & (1 << layer)) == 0) return false;
    const auto& tags = _ai->TargetTags();
    if (std::find(tags.begin(), tags.end(), entity.Tag()) == tags.end()) return false;
    if (const auto* other = entity.GetComponent<CreatureAISystem>())
        return !other->IsDead() && other->FactionNumber() != _ai->FactionNumber();
    return true;
}

bool CreatureAIDetection::InSight(const Engine::Transform& target) const {
    const glm::vec3 eye = GetTransform().Position() + glm::vec3(0, eyeHeight, 0);
    const glm::vec3 to = target.Position() + glm::vec3(0, eyeHeight, 0) - eye;
    const float distance = glm::length(to);
    // Two bodies at almost the same spot see each other; this also keeps the division below from
    // dividing by zero.
    if (distance < 1e-3f) return true;
    // The ray stops at the target or at the detection radius, whichever is nearer: with a target
    // 12 away and a radius of 10, only the first 10 units are tested.
    const auto hit = Engine::Physics::Raycast(eye, to / distance, std::min(distance, DetectionRadius()));
    if (!hit) return true;
    // The ray may meet the target itself, or the creature's own body on the way out.
    const Engine::Entity* met = &hit->collider->GetEntity();
    // A collider may sit on a child entity, so the parents are climbed until one is the target or
    // this creature.
    for (const Engine::Entity* e = met; e; e = e->Parent()) {
        if (e == &target.GetEntity() || e == &GetEntity()) return true;
    }
    return false;
}

bool CreatureAIDetection::Notices(const Engine::Transform* target) const {
    return std::any_of(_noticed.begin(), _noticed.end(),
                       [target](const auto& seen) { return seen.Get() == target; });
}

// Compares squared distances, which order the same way as real ones and need no root: an offset of
// (3, 0, 4) counts as 25. Returns null when no noticed target passes the checks.
Engine::Transform* CreatureAIDetection::NearestTarget() const {
    Engine::Transform* nearest = nullptr;
    float best = 0;
    const glm::vec3 here = GetTransform().Position();
    for (const auto& seen : _noticed) {
        Engine::Transform* target = seen.Get();
        // Tags, layers and deaths may have changed since it came near.
        if (!target || !target->GetEntity().ActiveInHierarchy() || !IsTarget(target->GetEntity())) continue;
        const glm::vec3 offset = target->Position() - here;
        const float distance = glm::dot(offset, offset);
        // The distance is tested first, so a ray is cast only for a target that would win. After
        // one at 16, another at 25 is skipped without a ray; of equals, the one noticed first
        // stays.
        if ((nearest && distance >= best) || !InSight(*target)) continue;
        nearest = target;
        best = distance;
    }
    return nearest;
}

// Starts noticing afresh: the list is emptied and the radius goes back to its starting value,
// undoing what Reach widened. The list fills again through TargetFound, as the restarted detector
// reports entries.
void CreatureAIDetection::SearchForNewTarget() {
    _noticed.clear();
    if (!_ai) return;
    SetDetectionRadius(static_cast<float>(_ai->StartingDetectionRadius()));
    if (_radiusDetector && _radiusDetectorObject) {
        _radiusDetector->enabled(false);
        _radiusDetector->enabled(true);
    }
}

// Widens the radius so that an attacker from afar falls inside it, and never narrows it. With a
// radius of 10 and an attacker 15 away it becomes 17; an attacker at 10 or nearer changes nothing.
void CreatureAIDetection::Reach(const Engine::Transform* attacker) {
    if (!attacker) return;
    const float distance = glm::length(attacker->Position() - GetTransform().Position());
    if (distance > DetectionRadius()) SetDetectionRadius(distance + 2);
}

// The events manager.

void CreatureAIEventsManager::Describe(Engine::Type<CreatureAIEventsManager>& type) {
    using Self = CreatureAIEventsManager;
    type.Field("_onStartCombat", &Self::_onStartCombat)
        .Field("_onEndCombat", &Self::_onEndCombat)
        .Field("_onTamed", &Self::_onTamed)
        .Operation("TameCreature", &Self::TameCreature)
        .Operation("SetFollowerTarget", &Self::SetFollowerTarget)
        .Operation("ResumeFollowing", &Self::ResumeFollowing)
        .Operation("SetCombatTarget", &Self::SetCombatTarget)
        .Operation("ClearTarget", &Self::ClearTarget)
        .Operation("KillCreature", &Self::KillCreature);
}

void CreatureAIEventsManager::Woken() {
    _ai = GetEntity().GetComponent<CreatureAISystem>();
}

// The current fight or flight is ended before the new follow target is set, and Tamed comes last.
// A null target does nothing here, whereas SetFollowerTarget passes it on.
void CreatureAIEventsManager::TameCreature(Engine::Transform* target) {
    if (!_ai || !target) return;
    ClearTarget();
    _ai->SetFollowTarget(target);
    Tamed();
}

void CreatureAIEventsManager::SetFollowerTarget(Engine::Transform* target) {
    if (_ai) _ai->SetFollowTarget(target);
}

void CreatureAIEventsManager::ResumeFollowing() {
    if (!_ai) return;
    ClearTarget();
    // Takes a single follow step at once; a dead creature, or one with nobody to follow, only has
    // its target cleared.
    if (_ai->FollowTarget() && !_ai->IsDead()) _ai->FollowStep();
}

void CreatureAIEventsManager::SetCombatTarget(Engine::Transform* target) {
    if (_ai) _ai->BeginCombat(target);
}

void CreatureAIEventsManager::ClearTarget() {
    // Either sign is enough, so an active fight whose target is gone is still ended, while an idle
    // creature gets no EndCombat.
    if (_ai && (_ai->CurrentTarget() || _ai->GetCombatState() == CombatState::Active)) _ai->EndCombat();
}

void CreatureAIEventsManager::KillCreature() {
    if (_ai) _ai->Kill();
}

// The behaviours.

void CreatureAIBehaviors::Describe(Engine::Type<CreatureAIBehaviors>& type) {
    using Self = CreatureAIBehaviors;
    type.Field("_searchInterval", &Self::_searchInterval)
        .Field("_fleesWhenHit", &Self::_fleesWhenHit)
        .Operation("PassiveBehavior", &Self::PassiveBehavior)
        .Operation("CautiousBehavior", &Self::CautiousBehavior)
        .Operation("CompanionBehavior", &Self::CompanionBehavior)
        .Operation("AggressiveBehavior", &Self::AggressiveBehavior)
        .Operation("PetBehavior", &Self::PetBehavior);
}

void CreatureAIBehaviors::Woken() {
    _ai = GetEntity().GetComponent<CreatureAISystem>();
}

// Picks the step by the current behaviour; a dead creature takes none.
void CreatureAIBehaviors::Step() {
    if (!_ai || _ai->IsDead()) return;
    switch (_ai->Behaviour()) {
        case BehaviorType::Passive:
            PassiveBehavior();
            break;
        case BehaviorType::Cautious:
            CautiousBehavior();
            break;
        case BehaviorType::Companion:
            // Calls Fight and not CompanionBehavior, so this path takes no follow step.
            Fight();
            break;
        case BehaviorType::Aggressive:
            AggressiveBehavior();
            break;
        case BehaviorType::Pet:
            PetBehavior();
            break;
    }
}

// Carries on a fight or a flight already begun, both of which count as active combat. The result
// tells the callers whether the step is used up, so that they neither look around nor follow.
// Callers check _ai first.
bool CreatureAIBehaviors::Fight() {
    if (_ai->GetCombatState() != CombatState::Active) return false;
    if (_ai->IsFleeing())
        _ai->FleeStep();
    else
        _ai->CombatStep();
    return true;
}

Engine::Transform* CreatureAIBehaviors::Look() {
    const float now = static_cast<float>(Engine::Time::Now());
    if (now < _nextSearch || !_ai->Detection()) return nullptr;
    _nextSearch = now + _searchInterval;
    return _ai->Detection()->NearestTarget();
}

void CreatureAIBehaviors::PassiveBehavior() {
    if (_ai) Fight();
}

void CreatureAIBehaviors::CautiousBehavior() {
    if (!_ai || Fight()) return;
    if (Engine::Transform* threat = Look()) _ai->BeginFlee(threat);
}

// Also switches the creature to the companion behaviour, so later calls of Step and Hit treat it
// as one. Fighting comes before following.
void CreatureAIBehaviors::CompanionBehavior() {
    if (!_ai) return;
    _ai->SetBehaviour(BehaviorType::Companion);
    if (!Fight() && _ai->FollowTarget()) _ai->FollowStep();
}

void CreatureAIBehaviors::AggressiveBehavior() {
    if (!_ai || Fight()) return;
    if (Engine::Transform* prey = Look()) _ai->BeginCombat(prey);
}

// Starts nothing of its own accord; a pet gets into flight through Hit.
void CreatureAIBehaviors::PetBehavior() {
    if (_ai) Fight();
}

void CreatureAIBehaviors::Hit(Engine::Transform* attacker) {
    if (!_ai || !attacker) return;
    // Busy means fighting a target it still has. A fleeing creature is not busy, so a hit can turn
    // it round to fight.
    const bool busy =
        _ai->GetCombatState() == CombatState::Active && _ai->CurrentTarget() && !_ai->IsFleeing();
    switch (_ai->Behaviour()) {
        case BehaviorType::Passive:
            if (_fleesWhenHit)
                _ai->BeginFlee(attacker);
            else if (!busy)
                _ai->BeginCombat(attacker);
            break;
        case BehaviorType::Cautious:
        // These two flee from the latest attacker, even in the middle of a fight.
        case BehaviorType::Pet:
            _ai->BeginFlee(attacker);
            break;
        case BehaviorType::Companion:
        case BehaviorType::Aggressive:
            // A companion fighting one enemy stays on it when a second one hits; with no current
            // target left, it takes on the second.
            if (!busy) _ai->BeginCombat(attacker);
            break;
    }
}

}  // namespace CreatureAI
