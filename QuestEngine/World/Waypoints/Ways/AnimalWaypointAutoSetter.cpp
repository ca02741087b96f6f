/*
 * Chains the animal waypoints of a group in list order and gives the first point to a nearby
 * animal control as its target.
 */
#include "QuestEngine/World/Waypoints/Ways/AnimalWaypointAutoSetter.h"

#include <stdexcept>
#include <vector>

#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"

namespace QuestEngine {

// Data may call: SetWaypoints.
void AnimalWaypointAutoSetter::Describe(Engine::Type<AnimalWaypointAutoSetter>& type) {
    type.Operation("SetWaypoints", &AnimalWaypointAutoSetter::SetWaypoints);
}

void AnimalWaypointAutoSetter::SetWaypoints() {
    auto* group = GetEntity().GetComponent<WaypointsSystemTool::WaypointsGroup>();
    if (!group) throw std::runtime_error(GetEntity().Path() + " has no waypoints group");
    const std::vector<Engine::Ref<Engine::Transform>>& points = group->Waypoints();
    std::vector<Engine::AnimalWaypoint*> waypoints;
    GetEntity().GetComponentsInChildren(waypoints);
    // Components are matched to points by index, so both orders must agree; too few components
    // make at() throw. Three points give the links 0 to 1 and 1 to 2, and the last gets none.
    // Writing i + 1 keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        waypoints.at(i)->AddNextWaypoint(points[i + 1]->GetEntity().GetComponent<Engine::AnimalWaypoint>());
    // The search starts at the parent, so the control may sit on it or anywhere beneath it.
    Engine::Entity* parent = GetEntity().Parent();
    auto* control = parent ? parent->GetComponentInChildren<Engine::AnimalAIControl>() : nullptr;
    if (!control) throw std::runtime_error(GetEntity().Path() + " finds no animal AI control beside it");
    control->SetTarget(points.empty() ? nullptr : &*points.front());
}

}  // namespace QuestEngine
