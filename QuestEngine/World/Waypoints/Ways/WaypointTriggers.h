#pragma once
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"

namespace QuestEngine {

/// Sends a creature that enters it along one of its waypoint groups, picked at random, from the
/// group's nearer end. The group's own list is turned around for that, so every later walker finds
/// it in the new order.
class WaypointTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<WaypointTrigger>& type);

    /// Entities without a creature AI of their own are passed over.
    void OnEnter(Engine::Entity* entity);

private:
    /// Each carries a WaypointsSystemTool.WaypointsGroup.
    std::vector<Engine::Ref<Engine::Transform>> _ways;
};

/// The same, but it deals its groups from a shuffle bag, so no creature that enters gets the group
/// the one before it got.
class InternalWaypointTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<InternalWaypointTrigger>& type);

    void Woken() override;
    void OnEnter(Engine::Entity* entity);

private:
    std::vector<Engine::Ref<Engine::Transform>> _ways;
    /// Over the ways as they were when it woke.
    std::optional<GameCore::RandomStack<Engine::Ref<Engine::Transform>>> _randWays;
};

}  // namespace QuestEngine
