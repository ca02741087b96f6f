#pragma once
// Closed convex shapes as triangle soups in world space, for the bake to fill.
#include <vector>

#include <glm/glm.hpp>

namespace Engine::Detail {

/// The box of `size` around `center` in the space that `toWorld` maps to the world.
std::vector<glm::vec3> BoxTriangles(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size);
/// The points within `radius` of the segment from center - axis * half to center + axis * half
/// (a ball when half is 0), as a polyhedron a little larger than the shape.
std::vector<glm::vec3> CapsuleTriangles(glm::vec3 center, glm::vec3 axis, float half, float radius);

}  // namespace Engine::Detail
