#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "Engine/Values/Color.h"

namespace Engine {

/// A sphere that holds a mesh or a renderer, for culling.
struct BoundingSphere {
    glm::vec3 center{0};
    float radius = 0;
};

/// Triangles with a position, normal and colour per vertex. Triangles wind clockwise seen from
/// their front, which is where Cross(b - a, c - a) points. A mesh given to a renderer is shared and
/// must not change afterwards: the renderer uploads it once.
///
/// Optional per-vertex data, empty or one per position: texture coordinates (from the picture's top
/// left), and for a skinned mesh four joints (indices into the renderer's joint matrices) and their
/// weights.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<glm::vec2> uvs;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;

    size_t TriangleCount() const { return indices.size() / 3; }

    /// Adds a triangle of its own three vertices, with the face's normal: the flat-shaded look.
    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    /// As AddTriangle, but wound so that its front faces away from `inside`.
    void AddFaceAwayFrom(glm::vec3 inside, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    /// Copies another mesh in, moved by `transform` (normals by its inverse transpose).
    void Append(const Mesh& other, const glm::mat4& transform);
    /// Gives every triangle its own vertices and its face's normal.
    void MakeFlat();

    BoundingSphere Bounds() const;
};

}  // namespace Engine
