/*
 * Gives the engine the text names of the way types and of the two enums that shape a mover's path.
 * The names are strings of their own, so renaming a C++ class does not change them, while changing
 * a string cuts off data that still uses the old one. What each type offers to data is listed in
 * its own static Describe, so a new field or operation is added there and a new type here.
 */
#include "QuestEngine/World/Waypoints/Ways/RegisterWaysTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Physics/PathTween.h"
#include "Engine/Types/Register.h"
#include "QuestEngine/World/Waypoints/Ways/AnimalWaypointAutoSetter.h"
#include "QuestEngine/World/Waypoints/Ways/Crossway.h"
#include "QuestEngine/World/Waypoints/Ways/Explorer.h"
#include "QuestEngine/World/Waypoints/Ways/InOutWaypointPair.h"
#include "QuestEngine/World/Waypoints/Ways/InternalWaypoints.h"
#include "QuestEngine/World/Waypoints/Ways/Way.h"
#include "QuestEngine/World/Waypoints/Ways/WaypointMover.h"
#include "QuestEngine/World/Waypoints/Ways/WaypointTriggers.h"

namespace QuestEngine {

void RegisterWaysTypes() {
    using Engine::Register;
    // The path tween's shapes, which only the mover writes in data.
    Engine::Enums::Add<Engine::PathType>("Engine.PathType", {{"Linear", Engine::PathType::Linear},
                                                             {"CatmullRom", Engine::PathType::CatmullRom}});
    Engine::Enums::Add<Engine::PathMode>("Engine.PathMode",
                                         {{"Full3D", Engine::PathMode::Full3D},
                                          {"TopDown", Engine::PathMode::TopDown},
                                          {"Sidescroller", Engine::PathMode::Sidescroller}});
    // Way is no component but a plain value kept in data; it is registered by name in the same
    // manner as the components.
    Register<Way>("QuestEngine.Way");
    Register<WaypointTrigger>("QuestEngine.WaypointTrigger");
    // Both triggers have the same field and operation names, so this name alone decides whether
    // groups are drawn at random or dealt from a bag.
    Register<InternalWaypointTrigger>("QuestEngine.InternalWaypointTrigger");
    Register<InOutWaypointPair>("QuestEngine.InOutWaypointPair");
    Register<Explorer>("QuestEngine.Explorer");
    Register<InternalWaypoints>("QuestEngine.InternalWaypoints");
    Register<Crossway>("QuestEngine.Crossway");
    Register<WaypointMover>("QuestEngine.WaypointMover");
    Register<AnimalWaypointAutoSetter>("QuestEngine.AnimalWaypointAutoSetter");
}

}  // namespace QuestEngine
