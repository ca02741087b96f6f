/*
 * Builds and joins triangle lists and measures them. AddFaceAwayFrom and MakeFlat both go through
 * AddTriangle, so their triangles share no vertices, while Append keeps the sharing of the mesh it
 * copies.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>

#include "Engine/Values/Math.h"

namespace Engine {

void Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    const glm::vec3 normal = Normalize(Cross(b - a, c - a));
    for (glm::vec3 p : {a, b, c}) {
        positions.push_back(p);
        normals.push_back(normal);
        colors.push_back(color);
        indices.push_back(static_cast<uint32_t>(positions.size() - 1));
    }
}

void Mesh::AddFaceAwayFrom(glm::vec3 inside, glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    // A negative dot means the normal points towards `inside`; swapping two corners reverses the
    // winding and so the normal.
    if (Dot(Cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
    AddTriangle(a, b, c, color);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    // Taken before any vertex is added: with 24 vertices present, the other mesh's index 2 becomes
    // 26.
    const auto offset = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular to their faces under uneven scale; the
    // transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1)));
        normals.push_back(Normalize(normalMatrix * other.normals[i]));
        colors.push_back(other.colors[i]);
    }
    for (uint32_t index : other.indices)
        indices.push_back(index + offset);
}

void Mesh::MakeFlat() {
    Mesh flat;
    // Built aside because the old vertices are still being read. Each triangle takes its first
    // corner's colour, and one or two leftover indices are dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        flat.AddTriangle(positions.at(indices[i]), positions.at(indices[i + 1]), positions.at(indices[i + 2]),
                         colors.empty() ? Color::White : colors.at(indices[i]));
    }
    *this = std::move(flat);
}

BoundingSphere Mesh::Bounds() const {
    if (positions.empty()) return {};
    glm::vec3 low = positions[0], high = positions[0];
    for (glm::vec3 p : positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The centre is the middle of the bounding box, but the radius reaches only to the farthest
    // vertex, which can be nearer than the box's corners.
    BoundingSphere sphere{(low + high) * 0.5f, 0};
    for (glm::vec3 p : positions)
        sphere.radius = std::max(sphere.radius, Distance(p, sphere.center));
    return sphere;
}

}  // namespace Engine
