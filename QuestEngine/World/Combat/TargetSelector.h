#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Combat/SelectionStrategy.h"
#include "QuestEngine/World/Combat/TargetCollector.h"

namespace QuestEngine {

/// Holds one current target. The first to come while none is held becomes it, through the strategy;
/// others that come meanwhile are not remembered, and count only if they come again after it was lost.
class TargetSelector : public Engine::Component, public ITargetCollector {
public:
    static void Describe(Engine::Type<TargetSelector>& type);

    /// The strategy forgets its candidates; the current target stays.
    void Disabled() override;

    void OnTargetEnter(Engine::Transform* target);
    void OnTargetExit(Engine::Transform* target);
    void AddTarget(Engine::Transform* target) { OnTargetEnter(target); }
    void RemoveTarget(Engine::Transform* target) { OnTargetExit(target); }
    void AddTarget(Engine::Entity* target) override;
    void RemoveTarget(Engine::Entity* target) override;

    Engine::Transform* Target() const { return _target.Get(); }

private:
    void TrySelect();

    Engine::Ref<SelectionStrategy> _strategy;
    GameCore::WiredEventTransform _OnTargetFound;
    GameCore::WiredEventTransform _OnTargetLost;
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace QuestEngine
