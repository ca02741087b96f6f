#include "Engine/Navigation/ConvexShapes.h"

#include <cmath>

#include "Engine/Values/Math.h"

namespace Engine::Detail {
namespace {

constexpr int around = 12;  // points on a ring
constexpr int rings = 3;    // rings between a pole and the equator

}  // namespace

std::vector<glm::vec3> BoxTriangles(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = glm::vec3(toWorld * glm::vec4(center + sign * size, 1));
    }
    // Two triangles per face, by corner index (bit 0: +x, bit 1: +y, bit 2: +z).
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    std::vector<glm::vec3> triangles;
    triangles.reserve(36);
    for (const auto& f : faces) {
        for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]})
            triangles.push_back(corners[k]);
    }
    return triangles;
}

std::vector<glm::vec3> CapsuleTriangles(glm::vec3 center, glm::vec3 axis, float half, float radius) {
    const glm::vec3 up = Normalize(axis);
    const glm::vec3 helper = std::fabs(up.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = Normalize(Cross(helper, up)), front = Cross(up, side);
    // Faces of an inscribed polyhedron cut into the ball; growing it by the cosines of its half
    // steps keeps every face outside.
    const float grown = radius / (std::cos(Pi / around) * std::cos(Pi / (4 * rings)));
    // Rings from the lower pole to the upper one; the equator appears twice, once per end.
    std::vector<std::vector<glm::vec3>> ringPoints;
    for (int end = -1; end <= 1; end += 2) {
        for (int r = 0; r <= rings; ++r) {
            const int step = end < 0 ? r : rings - r;  // 0 at the equator
            const float latitude =
                static_cast<float>(end) * (Pi / 2) * static_cast<float>(rings - step) / rings;
            const glm::vec3 ringCenter =
                center + up * (static_cast<float>(end) * half + grown * std::sin(latitude));
            const float ringRadius = grown * std::cos(latitude);
            std::vector<glm::vec3> ring;
            for (int a = 0; a < around; ++a) {
                const float angle = 2 * Pi * static_cast<float>(a) / around;
                ring.push_back(ringCenter + ringRadius * (std::cos(angle) * side + std::sin(angle) * front));
            }
            ringPoints.push_back(std::move(ring));
        }
    }
    std::vector<glm::vec3> triangles;
    for (size_t r = 0; r + 1 < ringPoints.size(); ++r) {
        const auto& low = ringPoints[r];
        const auto& high = ringPoints[r + 1];
        for (int a = 0; a < around; ++a) {
            const int b = (a + 1) % around;
            triangles.insert(triangles.end(), {low[a], high[a], high[b], low[a], high[b], low[b]});
        }
    }
    return triangles;
}

}  // namespace Engine::Detail
