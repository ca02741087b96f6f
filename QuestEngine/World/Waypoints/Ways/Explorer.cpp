/*
 * Stands between the code that chooses ways and the creature AI that walks them. Ways go down
 * through SetWaypoints to the AI that Woken found on the same entity, so they can be given only
 * once it has been found. The AI's two signals, way complete and waypoint not reachable, come back
 * up through OnWayEnded as one callback carrying the explorer, which is how a network knows whom
 * to give the next way.
 */
#include "QuestEngine/World/Waypoints/Ways/Explorer.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

// Data may call: SetWaypoints(holder); the properties LastWorldWayHolder and InWorld.
void Explorer::Describe(Engine::Type<Explorer>& type) {
    type.Operation("SetWaypoints",
                   static_cast<void (Explorer::*)(Engine::Transform*)>(&Explorer::SetWaypoints))
        .Property("LastWorldWayHolder", &Explorer::LastWorldWayHolder, &Explorer::SetLastWorldWayHolder)
        .Property("InWorld", &Explorer::InWorld, &Explorer::SetInWorld);
}

void Explorer::Woken() {
    _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
    if (!_ai) return;
    // The creature keeps a plain function, so it holds this explorer by Ref.
    _wayCompleteHandler = _ai->AddOnWaypointsWayComplete([self = Engine::Ref<Explorer>(this)] {
        if (self) self->OnWayEnded();
    });
    // An unreachable point counts as the end of the way, so a listening network answers it with a
    // new way.
    _ai->OnWaypointNotReachable().AddListener(this, &Explorer::OnWayEnded);
}

void Explorer::Disabled() {
    if (!_ai) return;
    _ai->RemoveOnWaypointsWayComplete(_wayCompleteHandler);
    _ai->OnWaypointNotReachable().RemoveListener(this, &Explorer::OnWayEnded);
}

CreatureAI::CreatureAISystem* Explorer::AI() const {
    return _ai.Get();
}

void Explorer::SetWaypoints(const std::vector<Engine::Transform*>& points) {
    _ai->SetWaypoints(points);
}

void Explorer::SetWaypoints(Engine::Transform* holder) {
    _ai->SetWaypoints(holder);
}

void Explorer::SetWaypoints(std::shared_ptr<std::vector<glm::vec3>> positions) {
    _ai->SetWaypoints(std::move(positions));
}

void Explorer::OnWayEnded() {
    // Out in the world there may be no listener, since a network takes its handler off when the
    // explorer leaves; the signal then stops here.
    if (!_onWaypointsWayComplete.Empty()) _onWaypointsWayComplete.Invoke(this);
}

}  // namespace QuestEngine
