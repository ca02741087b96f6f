#pragma once
#include "Engine/Core/Transform.h"
#include "GameCore/Foundation/Utilities/TransformExtensions.h"

namespace Hatchery::Extentions::TransformExtensions {

using GameCore::TransformExtensions::CenterOnChildred;
/// As the framework's, after a "ToNavMesh" line in the log.
void ToNavMesh(Engine::Transform& transform);

}  // namespace Hatchery::Extentions::TransformExtensions
