/*
 * Registers the task helper components with the engine under text names, together with
 * TransformFromToSetter, the plain struct that both start helpers keep in lists. Each name is the
 * class name behind the prefix "QuestEngine.", unusual spellings such as FigthStartTaskHelper
 * included, so renaming a class and renaming its registered text are two separate changes. A
 * further helper needs its header included above and its own line here.
 */
#include "QuestEngine/Quests/TaskHelpers/RegisterTaskHelperTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/TaskHelpers/ActiveDeaciveTaskHelper.h"
#include "QuestEngine/Quests/TaskHelpers/Arrow.h"
#include "QuestEngine/Quests/TaskHelpers/NavigationHelpers.h"
#include "QuestEngine/Quests/TaskHelpers/SectorSpawner.h"
#include "QuestEngine/Quests/TaskHelpers/StartTaskHelpers.h"
#include "QuestEngine/Quests/TaskHelpers/TargetsNavigator.h"

namespace QuestEngine {

void RegisterTaskHelperTypes() {
    using Engine::Register;
    Register<Arrow>("QuestEngine.Arrow");
    Register<TransformFromToSetter>("QuestEngine.TransformFromToSetter");
    Register<SectorSpawner>("QuestEngine.SectorSpawner");
    Register<TargetsNavigator>("QuestEngine.TargetsNavigator");
    Register<TargetsOutlineSelector>("QuestEngine.TargetsOutlineSelector");
    Register<WaypointStartTaskHelper>("QuestEngine.WaypointStartTaskHelper");
    Register<FigthStartTaskHelper>("QuestEngine.FigthStartTaskHelper");
    Register<WaypointsArrowNavigator>("QuestEngine.WaypointsArrowNavigator");
    Register<ReachTaskNavigationHelper>("QuestEngine.ReachTaskNavigationHelper");
    Register<ActiveDeaciveTaskHelper>("QuestEngine.ActiveDeaciveTaskHelper");
}

}  // namespace QuestEngine
