#pragma once

namespace Engine {

/// The navigation types that data files name: NavMeshSurface, NavMeshAgent, NavMeshObstacle and their
/// enumerations.
void RegisterNavigationTypes();

}  // namespace Engine
