#pragma once
#include <cstdint>

#include "Engine/Render/Mesh.h"

namespace Engine {

/// Simple flat-shaded models built in code, until models load from files. Each stands on y = 0
/// (the icosphere is centred), faces outwards and is one colour unless it says otherwise.
namespace Shapes {

Mesh Box(glm::vec3 size, Color color);
Mesh Cylinder(float radius, float height, int segments, Color color);
Mesh Cone(float radius, float height, int segments, Color color);
/// A sphere from an icosahedron, each triangle cut in four `subdivisions` times.
Mesh Icosphere(float radius, int subdivisions, Color color);

/// A fir: a trunk and three stacked cones. The seed varies its size and shade.
Mesh PineTree(uint32_t seed);
/// A broadleaf tree: a trunk and a lumpy crown of two spheres.
Mesh RoundTree(uint32_t seed);
/// A squat, lumpy stone.
Mesh Rock(uint32_t seed);

}  // namespace Shapes
}  // namespace Engine
