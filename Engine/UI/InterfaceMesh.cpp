/*
 * Turns a canvas's graphics into one indexed triangle list, split into runs that share a picture
 * and a clip. The walk sets matrix, alpha and clip on the mesh before each graphic builds itself,
 * and Quad and Fan pick them up through Vertex and Triangle. A picture chosen with SetTexture
 * holds for the shapes added after it.
 */
#include "Engine/UI/InterfaceMesh.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InterfaceWalk.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Values/Math.h"

namespace Engine {

void BuildCanvasMesh(Canvas& canvas, InterfaceMesh& mesh) {
    mesh.Clear();
    WalkInterface(canvas.GetEntity(), [&](Graphic& graphic, const InterfaceState& state) {
        if (state.hidden || state.alpha <= 0) return;
        mesh.matrix = state.matrix;
        mesh.alpha = state.alpha;
        mesh.clipped = state.clipped;
        mesh.clip = state.clip;
        graphic.Build(mesh);
    });
}

// The current picture survives a clear, so a graphic that sets none draws with the last one used.
void InterfaceMesh::Clear() {
    vertices.clear();
    indices.clear();
    draws.clear();
}

void InterfaceMesh::SetTexture(const std::shared_ptr<const Image>& picture) {
    const std::shared_ptr<const Image>& use = picture ? picture : Sprite::White();
    _texture = {use.get(), use.get(), 0, use};
}

// Folds the mesh's alpha into the colour and premultiplies it: a colour alpha of 0.5 under a mesh
// alpha of 0.5 gives 0.25, so full red is stored as 64 (0.25 * 255 + 0.5, cut down).
uint32_t InterfaceMesh::Vertex(glm::vec2 local, glm::vec2 uv, Color color) {
    const float a = Clamp01(color.a * alpha);
    auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255 + 0.5f); };
    vertices.push_back({glm::vec3(matrix * glm::vec4(local, 0, 1)),
                        uv,
                        {byte(color.r * a), byte(color.g * a), byte(color.b * a), byte(a)}});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void InterfaceMesh::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // Only the last run is compared, which keeps the drawing order: pictures A, B, A give three
    // draws. The rectangles are compared only while clipping is on.
    if (draws.empty() || !(draws.back().texture == _texture) || draws.back().clipped != clipped ||
        (clipped && !(draws.back().clip == clip))) {
        draws.push_back({_texture, clipped, clip, static_cast<uint32_t>(indices.size()), 0});
    }
    indices.insert(indices.end(), {a, b, c});
    draws.back().indexCount += 3;
}

void InterfaceMesh::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color) {
    if (max.x <= min.x || max.y <= min.y || color.a * alpha <= 0) return;
    const uint32_t a = Vertex(min, uvMin, color);
    const uint32_t b = Vertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const uint32_t c = Vertex(max, uvMax, color);
    const uint32_t d = Vertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void InterfaceMesh::Fan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs,
                        Color color) {
    // Five points give three triangles that all share points[0], so the whole outline must be
    // visible from that point, as in a convex shape.
    if (points.size() < 3 || uvs.size() != points.size() || color.a * alpha <= 0) return;
    const uint32_t centre = Vertex(points[0], uvs[0], color);
    uint32_t previous = Vertex(points[1], uvs[1], color);
    for (size_t i = 2; i < points.size(); ++i) {
        const uint32_t next = Vertex(points[i], uvs[i], color);
        Triangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace Engine
