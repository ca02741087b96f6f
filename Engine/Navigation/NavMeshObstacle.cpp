/*
 * Gives data the names of the shapes and access to the obstacle's values. The setters behind the
 * properties just store, so a change shows in a mesh only after a surface bakes again.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include "Engine/Data/Enums.h"

namespace Engine {

void NavMeshObstacle::RegisterEnums() {
    Enums::Add<Shape>("Engine.NavMeshObstacle.Shape", {{"Box", Shape::Box}, {"Capsule", Shape::Capsule}});
}

// What data may reach: the fields and properties shape, center, size, radius, height.
void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type) {
    // Every value is exposed whatever the shape: the bake reads size for a box, radius and height
    // for a capsule, and center for both.
    type.Field("shape", &NavMeshObstacle::_shape)
        .Field("center", &NavMeshObstacle::_center)
        .Field("size", &NavMeshObstacle::_size)
        .Field("radius", &NavMeshObstacle::_radius)
        .Field("height", &NavMeshObstacle::_height)
        .Property("shape", &NavMeshObstacle::GetShape, &NavMeshObstacle::SetShape)
        .Property("center", &NavMeshObstacle::Center, &NavMeshObstacle::SetCenter)
        .Property("size", &NavMeshObstacle::Size, &NavMeshObstacle::SetSize)
        .Property("radius", &NavMeshObstacle::Radius, &NavMeshObstacle::SetRadius)
        .Property("height", &NavMeshObstacle::Height, &NavMeshObstacle::SetHeight);
}

}  // namespace Engine
