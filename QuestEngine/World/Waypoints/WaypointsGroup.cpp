/*
 * Owns an ordered list of points and keeps it in step with the child entities that stand for them.
 * Points enter through Init or AddWaypoint, which parent them to the group without moving them in
 * the world. ValidateWaypoints goes the other way and rebuilds the list from the children, while
 * revers changes the list first and then the children. AlignWaypointsRotation follows the order of
 * the children, not of the list.
 */
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "QuestEngine/World/Waypoints/CheckPoint.h"

namespace WaypointsSystemTool {

void WaypointsGroup::Describe(Engine::Type<WaypointsGroup>& type) {
    using Self = WaypointsGroup;
    type.Field("_waypoints", &Self::_waypoints)
        .Field("_prefixGroupName", &Self::_prefixGroupName)
        .Operation("SetActive", &Self::SetActive)
        .Operation("AddWaypoint", &Self::AddWaypoint)
        .Operation("RemoveWaypoints", &Self::RemoveWaypoints)
        .Operation("ValidateWaypoints", &Self::ValidateWaypoints)
        .Operation("AlignWaypointsRotation", &Self::AlignWaypointsRotation)
        .Operation("revers", &Self::revers);
}

// Entries whose point is gone are skipped.
void WaypointsGroup::SetActive(bool active) {
    for (const Engine::Ref<Engine::Transform>& point : _waypoints)
        if (point) point->GetEntity().SetActive(active);
}

void WaypointsGroup::Init(std::vector<Engine::Ref<Engine::Transform>> points, std::string prefix) {
    _prefixGroupName = std::move(prefix);
    GetEntity().SetName(Engine::Format("{0}sGroup{1}", _prefixGroupName, GetEntity().InstanceId()));
    // Empty references go first, because the loops below use every entry unchecked and the mean
    // divides by the count.
    std::erase_if(points, [](const Engine::Ref<Engine::Transform>& point) { return !point; });
    if (!points.empty()) {
        glm::vec3 sum(0);
        for (const Engine::Ref<Engine::Transform>& point : points)
            sum += point->Position();
        // The group moves before it takes the points in; moved afterwards, it would carry them
        // along. Points at x = 0 and x = 6 put it at x = 3.
        GetTransform().SetPosition(sum / static_cast<float>(points.size()));
    }
    for (const Engine::Ref<Engine::Transform>& point : points)
        point->GetEntity().SetParent(&GetEntity(), true);
    _waypoints = std::move(points);
}

void WaypointsGroup::AddWaypoint() {
    Engine::Entity& entity = GetEntity().GetScene()->CreateEntity("");
    CheckPoint& point = *entity.AddComponent<CheckPoint>();
    // The name needs the instance id, which exists only once the entity has been created.
    entity.SetName(Engine::Format("{0}{1}", _prefixGroupName, entity.InstanceId()));
    if (!_waypoints.empty() && _waypoints.back()) {
        Engine::Transform& last = *_waypoints.back();
        entity.GetTransform().SetPosition(last.Position());
        // If the last point has no CheckPoint, only its position is taken over and the new point
        // keeps the default look.
        if (CheckPoint* lastPoint = last.GetEntity().GetComponent<CheckPoint>()) lastPoint->CopyTo(point);
    }
    entity.SetParent(&GetEntity(), true);
    // Setting the group here spares the new point the search through its parents.
    point.SetMyGroup(this);
    _waypoints.emplace_back(&entity.GetTransform());
}

void WaypointsGroup::RemoveWaypoints() {
    if (_waypoints.empty()) return;
    // The reference is copied out before pop_back removes the entry it came from.
    Engine::Ref<Engine::Transform> last = _waypoints.back();
    _waypoints.pop_back();
    if (last) GameCore::Tools::Destroy(last->GetEntity());
}

void WaypointsGroup::ValidateWaypoints() {
    std::vector<Engine::Ref<Engine::Transform>> points;
    // Every direct child becomes a point, whether or not it has a CheckPoint.
    for (Engine::Transform* child : GameCore::Tools::GetChilds(GetTransform()))
        points.emplace_back(child);
    _waypoints = std::move(points);
}

void WaypointsGroup::AlignWaypointsRotation() {
    const std::vector<Engine::Transform*> children = GameCore::Tools::GetChilds(GetTransform());
    // A single point has no neighbour to look at.
    if (children.size() < 2) return;
    auto look = [](Engine::Transform& from, const Engine::Transform& at) {
        from.SetRotation(Engine::LookRotation(at.Position() - from.Position()));
    };
    look(*children[0], *children[1]);
    for (size_t i = 1; i < children.size(); ++i)
        look(*children[i], *children[i - 1]);
}

void WaypointsGroup::revers() {
    std::reverse(_waypoints.begin(), _waypoints.end());
    // Each point in turn goes to the end, so the children finish in list order: for A, B, C the
    // list is C, B, A, and moving C, then B, then A gives C, B, A. Children outside the list end
    // up in front.
    for (const Engine::Ref<Engine::Transform>& point : _waypoints)
        if (point) point->GetEntity().SetSiblingIndex(static_cast<int>(GetEntity().Children().size()));
}

}  // namespace WaypointsSystemTool
