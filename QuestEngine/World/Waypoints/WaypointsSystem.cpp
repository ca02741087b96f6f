/*
 * Describes the waypoint tool's settings to the type system and finds the raycaster behind the
 * object set for it. The tool's keys are described as a type of their own and appear in the
 * settings as one field.
 */
#include "QuestEngine/World/Waypoints/WaypointsSystem.h"

#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace WaypointsSystemTool {

// The keys are set through the fields; the properties have getters only.
void WaypointsSystem::KeySettings::Describe(Engine::Type<KeySettings>& type) {
    using Self = KeySettings;
    type.Field("_drawKey", &Self::_drawKey)
        .Field("_drawForce", &Self::_drawForce)
        .Field("_paintMode", &Self::_paintMode)
        .Field("_increaceDistance", &Self::_increaceDistance)
        .Field("_decreaceDistance", &Self::_decreaceDistance)
        .Field("_createGroup", &Self::_createGroup)
        .Field("_removePoint", &Self::_removePoint)
        .Property("DrawKey", &Self::DrawKey)
        .Property("DrawForce", &Self::DrawForce)
        .Property("PaintMode", &Self::PaintMode)
        .Property("IncreaceDistance", &Self::IncreaceDistance)
        .Property("DecreaceDistance", &Self::DecreaceDistance)
        .Property("CreateGroup", &Self::CreateGroup)
        .Property("RemovePoint", &Self::RemovePoint);
}

// The found raycaster is not among the fields; it is worked out again from _raycasterObject when
// first asked for.
void WaypointsSystem::Describe(Engine::Type<WaypointsSystem>& type) {
    using Self = WaypointsSystem;
    type.Field("_keys", &Self::_keys)
        .Field("_raycasterObject", &Self::_raycasterObject)
        .Field("_waypointTemplate", &Self::_waypointTemplate)
        .Field("_prefixName", &Self::_prefixName)
        .Field("_valideDistenseChangeStep", &Self::_valideDistenseChangeStep)
        .Field("_validDistance", &Self::_validDistance)
        .Field("_gizmoColor", &Self::_gizmoColor)
        .Field("_waypointsParent", &Self::_waypointsParent)
        .Field("_waypoints", &Self::_waypoints)
        .Operation("ClearWaypoints", &Self::ClearWaypoints)
        .Operation("IncreaceValidDistance", &Self::IncreaceValidDistance)
        .Operation("DecreaceValidDistance", &Self::DecreaceValidDistance)
        .Property("PrefixName", &Self::PrefixName)
        .Property("ValideDistance", &Self::ValideDistance);
}

IRaycaster* WaypointsSystem::Raycaster() {
    // The search runs only while no raycaster is held. Once one is found, putting another object
    // in _raycasterObject does not change the answer; if none was found, the next call searches
    // again.
    if (!_raycaster)
        _raycaster = GameCore::EngineExtensions::GetInerfaceType<IRaycaster>(_raycasterObject.Get());
    return _raycaster.Get();
}

}  // namespace WaypointsSystemTool
