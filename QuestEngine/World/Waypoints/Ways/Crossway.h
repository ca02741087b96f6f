#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Waypoints/Ways/Explorer.h"
#include "QuestEngine/World/Waypoints/Ways/InternalWaypoints.h"

namespace QuestEngine {

/// Where a waypoint network meets the world. An explorer that passes it changes sides: out of the
/// network onto one of the world ways, or from the world into the network. Without a network it
/// always sends the explorer on a world way, another than the one it came by when it can.
class Crossway : public Engine::Component {
public:
    static void Describe(Engine::Type<Crossway>& type);

    /// Entities without an explorer of their own are passed over.
    void OnEneter(Engine::Entity* entity);
    /// Names it after its network and the instance ids of its world ways' holders (authoring).
    void ValidateName();

    InternalWaypoints* GetInternalWaypoints() const { return _internalWaypoints.Get(); }
    void SetInternalWaypoints(InternalWaypoints* network) { _internalWaypoints = network; }
    const std::vector<Engine::Ref<Engine::Transform>>& WorldWays() const { return _worldWays; }

private:
    void SendIntoWorld(Explorer& explorer);

    Engine::Ref<InternalWaypoints> _internalWaypoints;
    /// Each the holder of a world way's points.
    std::vector<Engine::Ref<Engine::Transform>> _worldWays;
};

}  // namespace QuestEngine
