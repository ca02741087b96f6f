#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"

namespace CreatureAI {
class CreatureAISystem;
}

namespace QuestEngine {

/// A walker of waypoint networks and world ways, beside the creature AI that walks for it. It is
/// either in a network (`InWorld` false) or out in the world; crossings move it between the two.
/// Each time its way wraps round, or a point of it cannot be reached, it tells OnWaypointsWayComplete.
class Explorer : public Engine::Component {
public:
    static void Describe(Engine::Type<Explorer>& type);

    /// Takes its creature AI and listens to it from now until it is first disabled.
    void Woken() override;
    /// Stops listening for good: enabled again, it stays silent.
    void Disabled() override;

    void SetWaypoints(const std::vector<Engine::Transform*>& points);
    /// The holder's active descendants, in hierarchy order.
    void SetWaypoints(Engine::Transform* holder);
    /// The list itself, not a copy: the creature's wraps turn it round.
    void SetWaypoints(std::shared_ptr<std::vector<glm::vec3>> positions);

    Engine::Callback<Explorer*>& OnWaypointsWayComplete() { return _onWaypointsWayComplete; }
    CreatureAI::CreatureAISystem* AI() const;
    /// The holder of the world way it was last sent along.
    Engine::Transform* LastWorldWayHolder() const { return _lastWorldWayHolder.Get(); }
    void SetLastWorldWayHolder(Engine::Transform* holder) { _lastWorldWayHolder = holder; }
    bool InWorld() const { return _inWorld; }
    void SetInWorld(bool inWorld) { _inWorld = inWorld; }

private:
    void OnWayEnded();

    Engine::Callback<Explorer*> _onWaypointsWayComplete;
    Engine::Ref<CreatureAI::CreatureAISystem> _ai;
    Engine::Ref<Engine::Transform> _lastWorldWayHolder;
    bool _inWorld = false;
    Engine::Callback<>::HandlerId _wayCompleteHandler = 0;
};

}  // namespace QuestEngine
