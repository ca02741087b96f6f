/*
 * Leads the player through the holder's children, using a CountProgress both as the tally and as
 * the index of the point due. A report is accepted for that point alone; it hides the point and
 * steps forward, which shows the next one or hides the holder at the end.
 */
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"

namespace QuestEngine {

// Data may call: OnWaypointReached(transform).
void WaypointsTask::Describe(Engine::Type<WaypointsTask>& type) {
    type.Base<AMonoTask>()
        .Field("_waypointsHolder", &WaypointsTask::_waypointsHolder)
        .Operation("OnWaypointReached", &WaypointsTask::OnWaypointReached);
}

void WaypointsTask::StartTask() {
    Engine::Entity& holder = _waypointsHolder->GetEntity();
    // The total is fixed here, so children added later do not lengthen the way.
    _progress = std::make_shared<CountProgress>(static_cast<int>(holder.Children().size()));
    _helpers = InitHelpers(false);
    // Only the first point is switched on and none is switched off, so the scene must keep the
    // points inactive beforehand.
    if (Engine::Entity* first = CurrentPoint()) first->SetActive(true);
    holder.SetActive(true);
    AMonoTask::StartTask();
}

Engine::Entity* WaypointsTask::CurrentPoint() const {
    std::shared_ptr<CountProgress> count = CountOf();
    if (!count || !_waypointsHolder) return nullptr;
    const auto& points = _waypointsHolder->GetEntity().Children();
    const int index = count->Current();
    // With three points, a count of 1 gives the second child, and a count of 3 gives null because
    // the way is done.
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)].get();
}

void WaypointsTask::ForwardProgress() {
    // The common step goes first, because completion and the next index are read after it.
    AMonoTask::ForwardProgress();
    if (_progress->IsComplete()) {
        _waypointsHolder->GetEntity().SetActive(false);
    } else if (Engine::Entity* next = CurrentPoint()) {
        next->SetActive(true);
    }
}

void WaypointsTask::OnWaypointReached(Engine::Transform* reachedPoint) {
    Engine::Entity* current = CurrentPoint();
    if (!reachedPoint || !current || &reachedPoint->GetEntity() != current) return;
    current->SetActive(false);
    ForwardProgress();
}

}  // namespace QuestEngine
