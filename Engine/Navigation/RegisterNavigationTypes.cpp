/*
 * Makes the navigation types known by name: the enumerations first, then the three component
 * types.
 */
#include "Engine/Navigation/RegisterNavigationTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterNavigationTypes() {
    // Each string is the name a value goes by outside the code, so an enumerator can be renamed in
    // C++ without touching the name as long as its string stays.
    Enums::Add<NavMeshPathStatus>("Engine.NavMeshPathStatus",
                                  {{"PathComplete", NavMeshPathStatus::PathComplete},
                                   {"PathPartial", NavMeshPathStatus::PathPartial},
                                   {"PathInvalid", NavMeshPathStatus::PathInvalid}});
    NavMeshObstacle::RegisterEnums();
    Register<NavMeshSurface>("Engine.NavMeshSurface");
    Register<NavMeshAgent>("Engine.NavMeshAgent");
    Register<NavMeshObstacle>("Engine.NavMeshObstacle");
}

}  // namespace Engine
