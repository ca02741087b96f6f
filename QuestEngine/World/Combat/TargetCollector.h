#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

/// Whatever takes the targets that a detector reports coming into and going out of its range.
class ITargetCollector {
public:
    virtual ~ITargetCollector() = default;
    virtual void AddTarget(Engine::Entity* target) = 0;
    virtual void RemoveTarget(Engine::Entity* target) = 0;
};

/// A collector that keeps one component T of each target, at most one per entity, in a runtime set
/// that the derived class provides.
template <class T>
class ATargetCollector : public Engine::Component {
public:
    /// The operations data may call, for the Describe of a derived collector.
    template <class Self>
    static void DescribeCollector(Engine::Type<Self>& type) {
        using ByEntity = void (ATargetCollector::*)(Engine::Entity*);
        using ByTransform = void (ATargetCollector::*)(Engine::Transform*);
        type.Operation("AddTarget", static_cast<ByEntity>(&ATargetCollector::AddTarget))
            .Operation("RemoveTarget", static_cast<ByEntity>(&ATargetCollector::RemoveTarget))
            .Operation("AddTarget", static_cast<ByTransform>(&ATargetCollector::AddTarget))
            .Operation("RemoveTarget", static_cast<ByTransform>(&ATargetCollector::RemoveTarget));
    }

    virtual GameCore::RuntimeSet<T*>& targets() = 0;
    virtual void OnAddTarget(T* target) { targets().Add(target); }
    virtual void OnRemoveTarget(T* target) { targets().Remove(target); }

    /// Takes the entity's T, unless a target of that entity is held already.
    void AddTarget(Engine::Entity* target) {
        if (!HeldOf(target)) OnAddTarget(GameCore::Checked(target).template GetComponent<T>());
    }
    void RemoveTarget(Engine::Entity* target) {
        if (T* held = HeldOf(target)) OnRemoveTarget(held);
    }
    void AddTarget(Engine::Transform* target) { AddTarget(&GameCore::Checked(target).GetEntity()); }
    void RemoveTarget(Engine::Transform* target) { RemoveTarget(&GameCore::Checked(target).GetEntity()); }
    void ForEach(const std::function<void(T*)>& action) { targets().ForEach(action); }

private:
    T* HeldOf(const Engine::Entity* entity) {
        return targets().Find([entity](T* held) { return &held->GetEntity() == entity; });
    }
};

}  // namespace QuestEngine
