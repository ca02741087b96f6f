#pragma once
#include "Engine/Values/Math.h"

namespace Hatchery::Extentions::NavMeshExtensions {

/// A navigable point near a random spot between minRadius and maxRadius from `position` across the
/// ground: the mesh point nearest that spot within maxRadius, on the areas of the mask, or the zero
/// vector when there is none.
Engine::Vector3 GetRandomOnNavMesh(Engine::Vector3 position, float minRadius, float maxRadius, int areaMask);

}  // namespace Hatchery::Extentions::NavMeshExtensions
