#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"

namespace WaypointsSystemTool {

/// An ordered way: the transforms of its points, which are its children. Way triggers hand the
/// list itself to whoever walks it, so reordering it reorders the way.
class WaypointsGroup : public Engine::Component {
public:
    static void Describe(Engine::Type<WaypointsGroup>& type);

    std::vector<Engine::Ref<Engine::Transform>>& Waypoints() { return _waypoints; }

    /// Activates or deactivates every point's entity.
    void SetActive(bool active);
    /// Takes the points as its own: named after the prefix, moved to their mean, they become its
    /// children where they stand. An empty list leaves the group where it is.
    void Init(std::vector<Engine::Ref<Engine::Transform>> points, std::string prefix);
    /// Appends a point at the last one, dressed like it; the first stands at the world origin.
    void AddWaypoint();
    /// Destroys the last point; nothing on an empty group.
    void RemoveWaypoints();
    /// The list becomes the direct children in sibling order.
    void ValidateWaypoints();
    /// Each child looks at the one before it; the first looks at the second.
    void AlignWaypointsRotation();
    /// Reverses the list in place and orders the children after it.
    void revers();

private:
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
    std::string _prefixGroupName = "Waypoint";
};

}  // namespace WaypointsSystemTool
