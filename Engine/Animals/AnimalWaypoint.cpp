/*
 * Keeps the links from one waypoint to the next and draws one of them when asked.
 */
#include "Engine/Animals/AnimalWaypoint.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

void AnimalWaypoint::Describe(Type<AnimalWaypoint>& type) {
    type.Field("nextWaypoints", &AnimalWaypoint::_nextWaypoints)
        .Field("waitTime", &AnimalWaypoint::_waitTime)
        .Field("stopDistance", &AnimalWaypoint::_stopDistance)
        .Operation("AddNextWaypoint", &AnimalWaypoint::AddNextWaypoint);
}

void AnimalWaypoint::AddNextWaypoint(AnimalWaypoint* waypoint) {
    if (waypoint) _nextWaypoints.emplace_back(waypoint);
}

AnimalWaypoint* AnimalWaypoint::NextWaypoint() const {
    // References whose waypoint is gone are dropped before the draw, so it cannot land on one. A
    // waypoint added twice holds two places in it.
    std::vector<AnimalWaypoint*> live;
    for (const Ref<AnimalWaypoint>& next : _nextWaypoints)
        if (next) live.push_back(next.Get());
    if (live.empty()) return nullptr;
    const int pick = Runtime::Current().GetRandom().Range(0, static_cast<int>(live.size()));
    return live[static_cast<size_t>(pick)];
}

}  // namespace Engine
