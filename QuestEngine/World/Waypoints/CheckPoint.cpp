/*
 * Edits a way from one of its points: new points are cloned from this one and placed beside it,
 * and the point can remove itself. Each edit first finds the owning group, then changes both that
 * group's list and its child entities. The two orders have to agree, because the group can rebuild
 * its list from the children.
 */
#include "QuestEngine/World/Waypoints/CheckPoint.h"

#include <algorithm>
#include <regex>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"

namespace WaypointsSystemTool {

void CheckPoint::Describe(Engine::Type<CheckPoint>& type) {
    using Self = CheckPoint;
    type.Field("_color", &Self::_color)
        .Field("_radius", &Self::_radius)
        .Field("_wire", &Self::_wire)
        .Field("_myGroup", &Self::_myGroup)
        .Operation("AddAfter", &Self::AddAfter)
        .Operation("AddBefore", &Self::AddBefore)
        .Operation("Delete", &Self::Delete)
        .Property("Color", &Self::Color)
        .Property("Radius", &Self::Radius)
        .Property("Wire", &Self::Wire);
}

WaypointsGroup* CheckPoint::MyGroup() {
    if (!_myGroup) _myGroup = GetEntity().GetComponentInParent<WaypointsGroup>();
    return _myGroup.Get();
}

// A point missing from the list yields the list's size, one past the last index. The group must
// exist, which the callers check first.
int CheckPoint::IndexInGroup() {
    const auto& points = MyGroup()->Waypoints();
    const auto found =
        std::find(points.begin(), points.end(), Engine::Ref<Engine::Transform>(&GetTransform()));
    return static_cast<int>(found - points.begin());
}

void CheckPoint::AddAfter() {
    if (!MyGroup()) return;
    const int index = IndexInGroup() + 1;
    const auto& points = MyGroup()->Waypoints();
    const glm::vec3 here = GetTransform().Position();
    // With this point at x = 0 and the next at x = 10, the new one lands at x = 5. A last point of
    // radius 1 puts it 2 units along its forward axis.
    const bool next = index < static_cast<int>(points.size()) && points[index];
    Insert(index, next ? (here + points[index]->Position()) / 2.0f
                       : here + GetTransform().Forward() * (2 * Radius()));
}

void CheckPoint::AddBefore() {
    if (!MyGroup()) return;
    // Inserting at this point's own index moves it and all later points one place back.
    const int index = IndexInGroup();
    const auto& points = MyGroup()->Waypoints();
    const glm::vec3 here = GetTransform().Position();
    const bool previous = index > 0 && index <= static_cast<int>(points.size()) && points[index - 1];
    Insert(index, previous ? (here + points[index - 1]->Position()) / 2.0f
                           : here - GetTransform().Forward() * (2 * Radius()));
}

void CheckPoint::Insert(int index, glm::vec3 position) {
    WaypointsGroup& group = *MyGroup();
    Engine::Entity& copy = Engine::Runtime::Current().Instantiate(GetEntity(), &group.GetEntity());
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(Engine::QuaternionIdentity());
    // A copy named "Point-12(Clone)" is cut to "Point" before its own id is added, so names do not
    // grow with each copy of a copy.
    static const std::regex clone(R"(-\d*(\(Clone\)))");
    copy.SetName(std::regex_replace(copy.Name(), clone, "") + Engine::Format("{0}", copy.InstanceId()));
    auto& points = group.Waypoints();
    index = std::clamp(index, 0, static_cast<int>(points.size()));
    points.insert(points.begin() + index, Engine::Ref<Engine::Transform>(&copy.GetTransform()));
    // The child takes the same index as the list entry, so a later rebuild from the children keeps
    // the order.
    copy.SetSiblingIndex(index);
}

// The entity goes at the end of the frame, so the rebuilt list would still find it among the
// children: it is taken out by hand.
void CheckPoint::Delete() {
    WaypointsGroup* group = MyGroup();
    GameCore::Tools::Destroy(GetEntity());
    if (!group) return;
    group->ValidateWaypoints();
    std::erase(group->Waypoints(), Engine::Ref<Engine::Transform>(&GetTransform()));
}

// The group is not copied, only the look.
void CheckPoint::CopyTo(CheckPoint& other) const {
    other.SetColor(Color());
    other.SetRadius(Radius());
    other.SetWire(Wire());
}

}  // namespace WaypointsSystemTool
