#pragma once
#include "Engine/Core/Transform.h"

namespace GameCore::TransformExtensions {

/// Moves the transform to the mean world position of its direct children, each child keeping its
/// world pose and its place among its siblings. Nothing happens without children.
void CenterOnChildred(Engine::Transform& aParent);
/// Moves the transform to the nearest point of the navigation mesh, however far, over all areas;
/// it stays where it is when there is no mesh.
void ToNavMesh(Engine::Transform& transform);
/// Destroys every direct child's entity at the end of the frame.
void DestroyAllChilds(Engine::Transform& transform);

}  // namespace GameCore::TransformExtensions
