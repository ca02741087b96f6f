#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"

/// Tells which entities come within and leave a radius around its own entity.
class IRadiusDetector {
public:
    using Handler = std::function<void(Engine::Entity*)>;
    using HandlerId = Engine::Callback<Engine::Entity*>::HandlerId;

    virtual ~IRadiusDetector() = default;
    /// The component's enabled flag.
    virtual bool enabled() const = 0;
    virtual void enabled(bool value) = 0;
    virtual float Radius() = 0;
    virtual void SetRadius(float radius) = 0;
    /// Handlers live as long as `owner` (none: until removed).
    virtual HandlerId AddOnEnterRadius(Engine::Object* owner, Handler handler) = 0;
    virtual void RemoveOnEnterRadius(HandlerId id) = 0;
    virtual HandlerId AddOnExitRadius(Engine::Object* owner, Handler handler) = 0;
    virtual void RemoveOnExitRadius(HandlerId id) = 0;
};

namespace GameCore {

/// A sphere trigger on a child entity, made on the first use of Radius (and again if destroyed).
/// Its contacts reach this component through the body of its entity, which therefore needs one.
/// Handlers added in code join the wired events.
class ColliderRadiusDetector : public Engine::Component, public IRadiusDetector {
public:
    static void Describe(Engine::Type<ColliderRadiusDetector>& type);

    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }
    float Radius() override { return Sphere().Radius(); }
    void SetRadius(float radius) override { Sphere().SetRadius(radius); }
    HandlerId AddOnEnterRadius(Engine::Object* owner, Handler handler) override;
    void RemoveOnEnterRadius(HandlerId id) override { _onEnterRadius.RemoveListener(id); }
    HandlerId AddOnExitRadius(Engine::Object* owner, Handler handler) override;
    void RemoveOnExitRadius(HandlerId id) override { _onExitRadius.RemoveListener(id); }

    /// Nothing is told before the sphere exists.
    void TriggerEnter(Engine::Collider& other) override;
    void TriggerExit(Engine::Collider& other) override;

private:
    Engine::SphereCollider& Sphere();

    Engine::Ref<Engine::SphereCollider> _collider;
    WiredEventEntity _onEnterRadius;
    WiredEventEntity _onExitRadius;
};

/// Tells when targets of a set come within `_distance` of its entity and leave it again, checking
/// every target at each physics step through the scene's FixedTickebleManager, which it needs while
/// enabled. Targets already in the set when it is enabled count from the first step. A target
/// removed from the set is forgotten without an exit, and starts outside when it comes back.
class DistanceTrigger : public Engine::Component, public IFixedTickeble {
public:
    static void Describe(Engine::Type<DistanceTrigger>& type);

    void Woken() override { _sqrDistance = _distance * _distance; }
    void Enabled() override;
    void Disabled() override;

    ::FixedTickebleManager* FixedTickebleManager() const override {
        return ::FixedTickebleManager::Instance();
    }
    /// One check of every target, in the order of the set.
    void OnFixedTick() override;

    float Distance() const { return _distance; }
    void SetNewDistance(float newDistance);
    void OnAddTarget(Engine::Transform* target);
    void OnRemoveTarget(Engine::Transform* target);
    void OnCheckTriggering(Engine::Transform* target);

    Engine::Callback<Engine::Transform*> OnTargetEnter;
    Engine::Callback<Engine::Transform*> OnTargetExit;

private:
    void CopyTargets();

    float _distance = 1;
    float _sqrDistance = 1;
    Engine::Ref<TransformRuntimeSet> _targets;
    std::unordered_map<uint32_t, bool> _triggered;  // by instance id: inside or not
    std::vector<Engine::Ref<Engine::Transform>> _targetsFromCheck;
};

/// The radius-detector face of the DistanceTrigger on its own entity, which it needs.
class DistanceTriggerRadiusDetector : public Engine::Component, public IRadiusDetector {
public:
    static void Describe(Engine::Type<DistanceTriggerRadiusDetector>& type);

    void Enabled() override;
    void Disabled() override;

    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }
    float Radius() override { return Trigger().Distance(); }
    void SetRadius(float radius) override { Trigger().SetNewDistance(radius); }
    HandlerId AddOnEnterRadius(Engine::Object* owner, Handler handler) override;
    void RemoveOnEnterRadius(HandlerId id) override { OnEnterRadius.Remove(id); }
    HandlerId AddOnExitRadius(Engine::Object* owner, Handler handler) override;
    void RemoveOnExitRadius(HandlerId id) override { OnExitRadius.Remove(id); }

    Engine::Callback<Engine::Entity*> OnEnterRadius;
    Engine::Callback<Engine::Entity*> OnExitRadius;

private:
    DistanceTrigger& Trigger();
    void Entered(Engine::Transform* target) { OnEnterRadius.Invoke(&target->GetEntity()); }
    void Left(Engine::Transform* target) { OnExitRadius.Invoke(&target->GetEntity()); }

    Engine::Ref<DistanceTrigger> _distanceTrigger;
};

/// Raises its collision event when a collision begins on its entity.
class CollisionDetector : public Engine::Component {
public:
    static void Describe(Engine::Type<CollisionDetector>& type);
    void CollisionEnter(const Engine::Collision& collision) override { _onCollisionEnter.Invoke(&collision); }

private:
    WiredEventCollision _onCollisionEnter;
};

}  // namespace GameCore

namespace QuestEngine {

/// Every frame, whether the target is nearer than the distance: `_on` with the answer, then `_in`
/// or `_out`, whatever the frame before said.
class DistanceAction : public Engine::Component {
public:
    static void Describe(Engine::Type<DistanceAction>& type);
    void EveryFrame() override;

private:
    GameCore::TransformReference _target;
    GameCore::FloatReference _distance;
    GameCore::WiredEventBool _on;
    GameCore::WiredEvent _in;
    GameCore::WiredEvent _out;
};

}  // namespace QuestEngine
