/*
 * Builds simple solids as flat-coloured triangles and combines them into trees and stones. Each
 * face goes in through AddFaceAwayFrom with a point inside the solid, so the corners can be listed
 * in either winding. The trees append transformed solids to a trunk, while the rock reshapes the
 * triangles of an icosphere. Variation comes only from hashing the seed with a salt, so there is
 * no random state and the order of calls does not matter.
 */
#include "Engine/Render/Shapes.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/Palette.h"
#include "Engine/Values/Math.h"

namespace Engine::Shapes {
namespace {

/// A small deterministic hash to [0, 1), so a seed always gives the same tree.
float unit(uint32_t seed, uint32_t salt) {
    // Unsigned arithmetic wraps by definition, so the result is the same on every platform.
    uint32_t h = seed * 747796405u + salt * 2891336453u + 12345u;
    h = ((h >> ((h >> 28u) + 4u)) ^ h) * 277803737u;
    h = (h >> 22u) ^ h;
    // 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is never
    // reached.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// An index equal to segments is allowed and comes back round to the start, which is how the last
// side closes. Zero segments would divide by zero.
glm::vec3 ring(float radius, float height, int index, int segments) {
    const float angle = 2.0f * Pi * static_cast<float>(index) / static_cast<float>(segments);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

// Amounts above 1 brighten until a channel is held at 1; alpha is left as it is.
Color shade(Color color, float amount) {
    return {Clamp01(color.r * amount), Clamp01(color.g * amount), Clamp01(color.b * amount), color.a};
}

// The product applies right to left: a point is scaled, then turned about y, then moved, so the
// turn never swings it around the target position.
glm::mat4 at(glm::vec3 position, glm::vec3 scale = glm::vec3(1), float turnDegrees = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    m = glm::rotate(m, turnDegrees * Deg2Rad, glm::vec3(0, 1, 0));
    return glm::scale(m, scale);
}

}  // namespace

Mesh Box(glm::vec3 size, Color color) {
    Mesh mesh;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 centre(0, h.y, 0);
    // The bits of i choose the side: 1 for x, 2 for y, 4 for z. Corner 5 is thus +x, bottom, +z.
    auto corner = [&](int i) {
        return glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? size.y : 0, i & 4 ? h.z : -h.z);
    };
    // Each face as the four corners that share one coordinate.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        mesh.AddFaceAwayFrom(centre, corner(f[0]), corner(f[1]), corner(f[2]), color);
        mesh.AddFaceAwayFrom(centre, corner(f[0]), corner(f[2]), corner(f[3]), color);
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments, Color color) {
    Mesh mesh;
    const glm::vec3 centre(0, height * 0.5f, 0);
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 a = ring(radius, 0, i, segments), b = ring(radius, 0, i + 1, segments);
        const glm::vec3 c = ring(radius, height, i + 1, segments), d = ring(radius, height, i, segments);
        mesh.AddFaceAwayFrom(centre, a, b, c, color);
        mesh.AddFaceAwayFrom(centre, a, c, d, color);
        mesh.AddFaceAwayFrom(centre, glm::vec3(0), a, b, color);
        // The caps are fans around the axis, so a cylinder has four triangles per segment.
        mesh.AddFaceAwayFrom(centre, glm::vec3(0, height, 0), d, c, color);
    }
    return mesh;
}

Mesh Cone(float radius, float height, int segments, Color color) {
    Mesh mesh;
    // A quarter of the way up is inside the cone, so both the sloping sides and the base face away
    // from it.
    const glm::vec3 centre(0, height * 0.25f, 0), tip(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 a = ring(radius, 0, i, segments), b = ring(radius, 0, i + 1, segments);
        mesh.AddFaceAwayFrom(centre, a, b, tip, color);
        mesh.AddFaceAwayFrom(centre, glm::vec3(0), a, b, color);
    }
    return mesh;
}

Mesh Icosphere(float radius, int subdivisions, Color color) {
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                     {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                     {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // Each level turns one triangle into four, so 20 faces become 80 after one level and 320 after
    // two.
    for (int level = 0; level < subdivisions; ++level) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        auto middle = [&](uint32_t a, uint32_t b) {
            // minmax gives both directions of an edge the same key, so two triangles that share
            // the edge share its middle point. It returns references to a and b, so the key must
            // not outlive this call.
            auto key = std::minmax(a, b);
            auto [it, added] = middles.try_emplace(key, static_cast<uint32_t>(points.size()));
            if (added) points.push_back((points[a] + points[b]) * 0.5f);
            return it->second;
        };
        std::vector<std::array<uint32_t, 3>> finer;
        for (const auto& [a, b, c] : faces) {
            const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(finer);
    }
    Mesh mesh;
    for (const auto& [a, b, c] : faces) {
        // Middle points lie inside the sphere until here; only the final points are pushed out to
        // the radius.
        mesh.AddFaceAwayFrom(glm::vec3(0), Normalize(points[a]) * radius, Normalize(points[b]) * radius,
                             Normalize(points[c]) * radius, color);
    }
    return mesh;
}

Mesh PineTree(uint32_t seed) {
    const float size = 0.8f + 0.5f * unit(seed, 1);
    const Color green = shade(Palette::Pine, 0.9f + 0.25f * unit(seed, 2));
    Mesh tree = Cylinder(0.35f * size, 2.0f * size, 6, Palette::Bark);
    // The tiers overlap: before scaling by size they span 1.6 to 4.8, 3.3 to 6.5 and 5.0 to 8.2,
    // and the trunk's top at 2.0 is hidden in the lowest.
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = (2.6f - 0.65f * tier) * size;
        Mesh cone = Cone(radius, 3.2f * size, 7, shade(green, 1.0f + 0.08f * tier));
        tree.Append(cone,
                    at({0, (1.6f + 1.7f * tier) * size, 0}, glm::vec3(1), 20.0f * tier + 40 * unit(seed, 3)));
    }
    return tree;
}

Mesh RoundTree(uint32_t seed) {
    const float size = 0.8f + 0.5f * unit(seed, 1);
    // About one seed in four blossoms. Each trait has its own salt, so changing one does not
    // disturb the others.
    const Color leaf =
        unit(seed, 2) < 0.25f ? Palette::Blossom : shade(Palette::Leaf, 0.9f + 0.2f * unit(seed, 3));
    Mesh tree = Cylinder(0.4f * size, 3.0f * size, 6, Palette::Bark);
    // The flattened crown reaches down to about 2.4 times size, below the trunk's top at 3.0, so
    // no gap shows.
    tree.Append(Icosphere(2.6f * size, 1, leaf), at({0, 4.6f * size, 0}, {1, 0.85f, 1}));
    tree.Append(Icosphere(1.7f * size, 1, shade(leaf, 1.08f)),
                at({1.3f * size, 5.6f * size, 0.6f * size}, glm::vec3(1), 30));
    return tree;
}

Mesh Rock(uint32_t seed) {
    Mesh lumpy;
    Mesh base = Icosphere(1.0f, 0, Palette::Rock);
    // Reads the positions as a plain list of triangles, three to a face.
    for (size_t i = 0; i + 2 < base.positions.size(); i += 3) {
        glm::vec3 corners[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 p = base.positions[i + k];
            // Vertices are shared by position, so the jitter is a function of the position.
            const auto salt = static_cast<uint32_t>(std::lround((p.x * 7 + p.y * 13 + p.z * 29) * 100));
            // The corner moves along its ray from the origin by 0.8 to 1.15, then the whole is
            // squashed, so the origin stays inside and can serve as the inner point below.
            corners[k] = p * (0.8f + 0.35f * unit(seed, salt)) * glm::vec3(1.4f, 0.8f, 1.1f);
        }
        lumpy.AddFaceAwayFrom(glm::vec3(0), corners[0], corners[1], corners[2],
                              shade(Palette::Rock, 0.9f + 0.15f * unit(seed, static_cast<uint32_t>(i))));
    }
    return lumpy;
}

}  // namespace Engine::Shapes
