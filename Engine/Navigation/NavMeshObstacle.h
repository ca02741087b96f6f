#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Marks a volume that navigation keeps out of: a box, or an upright capsule, in its entity's space.
/// The surfaces leave it (and what lies inside it) out of the mesh when they bake, whatever its
/// layer and whether or not anything physical is there.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };

    static void Describe(Type<NavMeshObstacle>& type);
    static void RegisterEnums();

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center) { _center = center; }
    /// The box's size along the entity's axes.
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size) { _size = size; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// The capsule's height from end to end.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }

private:
    Shape _shape = Shape::Box;
    glm::vec3 _center{0};
    glm::vec3 _size{1};
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace Engine
