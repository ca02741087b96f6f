#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Selectors/Selectors.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

/// An entity whose layer is in the mask raises the action.
struct LayersAction {
    static void Describe(Engine::Type<LayersAction>& type);
    void Invoke(Engine::Entity* entity, const Engine::Object& sender) const;

    uint32_t layermask = 0;
    bool debug = false;
    WiredEventEntity action;
};

/// Turns its collider into a trigger and hands the entities that enter and leave it to the entries
/// whose layer masks take them.
class TriggerLayersActions : public Engine::Component {
public:
    static void Describe(Engine::Type<TriggerLayersActions>& type);

    void Woken() override { Collider().SetTrigger(true); }
    void TriggerEnter(Engine::Collider& other) override;
    void TriggerExit(Engine::Collider& other) override;

    /// A new enter entry with that mask, whose action calls `action`.
    void AddOnEnterAction(uint32_t layermask, std::function<void(Engine::Entity*)> action);
    /// Adds `action` to the first exit entry of exactly that mask; none, nothing.
    void AddOnExitAction(uint32_t layermask, std::function<void(Engine::Entity*)> action);

    std::vector<LayersAction> OnEnterTrigger;
    std::vector<LayersAction> OnExitTrigger;

private:
    Engine::Collider& Collider();

    Engine::Ref<Engine::Collider> _collider;
};

/// An entity with the tag raises the action.
struct TagAction {
    static void Describe(Engine::Type<TagAction>& type);

    StringReference Tag{"Player"};
    WiredEventEntity action;
};

/// An entity with the tag raises the action with true as it enters, false as it leaves.
struct TagActionInside {
    static void Describe(Engine::Type<TagActionInside>& type);

    StringReference Tag{"Player"};
    WiredEventBool action;
};

/// Hands the tagged entities that enter and leave its trigger to the matching entries.
class TriggerTagActions : public Engine::Component {
public:
    static void Describe(Engine::Type<TriggerTagActions>& type);

    void TriggerEnter(Engine::Collider& other) override;
    void TriggerExit(Engine::Collider& other) override;

    std::vector<TagAction> OnEnterTrigger;
    std::vector<TagAction> OnExitTrigger;
    std::vector<TagActionInside> OnInsideTrigger;
};

/// An enumeration value with the wired event it selects.
struct TypeAction {
    static void Describe(Engine::Type<TypeAction>& type);

    Engine::Ref<EnumAsset> type;
    WiredEvent action;
};

}  // namespace GameCore
