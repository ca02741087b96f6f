#pragma once
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Detection/RadiusDetectors.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"

namespace CreatureAI {

class CreatureAISystem;

/// Sets its creature up once, when the creature wakes: health, speeds, home, the detection radius and
/// the first destination. Whoever needs the set-up done reads Initialized or waits for Oninitialized.
class CreatureAIInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<CreatureAIInitializer>& type);

    void Initialize(CreatureAISystem& ai);
    bool Initialized() const { return _initialized; }
    Engine::Callback<>& Oninitialized() { return _oninitialized; }

private:
    bool _initialized = false;
    Engine::Callback<> _oninitialized;
};

/// What its creature notices: the entities its radius detector reports that carry one of the
/// creature's target tags on one of its detection layers and are not of its faction. Each physics
/// step it turns the creature towards the target it stands to fight.
class CreatureAIDetection : public Engine::Component, public IFixedTickeble {
public:
    static void Describe(Engine::Type<CreatureAIDetection>& type);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

    ::FixedTickebleManager* FixedTickebleManager() const override {
        return ::FixedTickebleManager::Instance();
    }
    void OnFixedTick() override;

    /// The radius detector's radius.
    float DetectionRadius() const;
    void SetDetectionRadius(float radius);
    IRadiusDetector* RadiusDetector() const { return _radiusDetector; }

    /// The nearest noticed entity in sight, or null.
    Engine::Transform* NearestTarget() const;
    /// Whether the entity is still within the radius.
    bool Notices(const Engine::Transform* target) const;
    /// Looks for a target again from scratch: the radius back at its start, and the detector
    /// switched off and on so that it reports again whatever stands within it.
    void SearchForNewTarget();
    /// Widens the radius to reach an attacker outside it.
    void Reach(const Engine::Transform* attacker);

private:
    void TargetFound(Engine::Entity* entity);
    void TargetLost(Engine::Entity* entity);
    bool IsTarget(const Engine::Entity& entity) const;
    bool InSight(const Engine::Transform& target) const;

    IRadiusDetector* _radiusDetector = nullptr;
    Engine::Ref<Engine::Object> _radiusDetectorObject;
    Engine::Ref<CreatureAISystem> _ai;
    IRadiusDetector::HandlerId _enterHandler = 0;
    IRadiusDetector::HandlerId _exitHandler = 0;
    std::vector<Engine::Ref<Engine::Transform>> _noticed;
};

/// The commands others give a creature, and the events of its combat.
class CreatureAIEventsManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CreatureAIEventsManager>& type);

    void Woken() override;

    /// Makes it a companion of the target, following it and fighting by its side.
    void TameCreature(Engine::Transform* target);
    void SetFollowerTarget(Engine::Transform* target);
    /// Back to following, its fight forgotten.
    void ResumeFollowing();
    /// It attacks the target.
    void SetCombatTarget(Engine::Transform* target);
    /// It forgets its target.
    void ClearTarget();
    void KillCreature();

    // Raised by the creature, while this component is enabled.
    void CombatStarted() {
        if (IsEnabled()) _onStartCombat.Invoke();
    }
    void CombatEnded() {
        if (IsEnabled()) _onEndCombat.Invoke();
    }
    void Tamed() {
        if (IsEnabled()) _onTamed.Invoke();
    }

private:
    Engine::Ref<CreatureAISystem> _ai;
    GameCore::WiredEvent _onStartCombat;
    GameCore::WiredEvent _onEndCombat;
    GameCore::WiredEvent _onTamed;
};

/// One step of each behaviour, chosen by the creature's behaviour each frame. Disabled, it chooses
/// nothing and the creature only moves as it was.
class CreatureAIBehaviors : public Engine::Component {
public:
    static void Describe(Engine::Type<CreatureAIBehaviors>& type);

    void Woken() override;

    /// The step of the creature's current behaviour.
    void Step();
    void PassiveBehavior();
    void CautiousBehavior();
    /// Also takes the creature into companion behaviour.
    void CompanionBehavior();
    void AggressiveBehavior();
    void PetBehavior();
    /// A hit from the attacker, as the behaviour answers it.
    void Hit(Engine::Transform* attacker);

private:
    /// The step of a fight or a flight under way; false when there is none.
    bool Fight();
    /// The nearest target in sight, looked for every search interval.
    Engine::Transform* Look();

    Engine::Ref<CreatureAISystem> _ai;
    /// Seconds between looks for a target.
    float _searchInterval = 0.3f;
    float _nextSearch = 0;
    /// Passive creatures that run from a hit instead of answering it.
    bool _fleesWhenHit = false;
};

}  // namespace CreatureAI
