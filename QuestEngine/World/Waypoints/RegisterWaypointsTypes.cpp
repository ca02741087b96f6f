/*
 * Registers the waypoint components, the two raycasters and the nested key settings with the
 * engine's type system, each under a fixed name.
 */
#include "QuestEngine/World/Waypoints/RegisterWaypointsTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Waypoints/CheckPoint.h"
#include "QuestEngine/World/Waypoints/Raycasters.h"
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"
#include "QuestEngine/World/Waypoints/WaypointsSystem.h"

namespace WaypointsSystemTool {

void RegisterWaypointsTypes() {
    using Engine::Register;
    // The names are separate strings, so renaming a C++ class leaves its registered name as it
    // was.
    Register<WaypointsGroup>("WaypointsSystemTool.WaypointsGroup");
    Register<CheckPoint>("WaypointsSystemTool.CheckPoint");
    Register<WaypointsSystem::KeySettings>("WaypointsSystemTool.WaypointsSystem.KeySettings");
    Register<WaypointsSystem>("WaypointsSystemTool.WaypointsSystem");
    Register<ColliderRaycaster>("WaypointsSystemTool.ColliderRaycaster");
    Register<TerrainGroupRaycaster>("WaypointsSystemTool.TerrainGroupRaycaster");
}

}  // namespace WaypointsSystemTool
