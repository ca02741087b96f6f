#pragma once
#include "Engine/Core/Transform.h"

namespace GameCore::TransformExtensions {

/// Moves the transform to the mean world position of its direct children, each child keeping its
/// world pose and its place among its siblings. Nothing happens without children.
void CenterOnChildred(Engine::Transform& aParent);
/// Destroys every direct child's entity at the end of the frame.
void DestroyAllChilds(Engine::Transform& transform);

}  // namespace GameCore::TransformExtensions
