#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Render/Image.h"
#include "Engine/UI/Rect.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// The picture a run of triangles samples: a sprite's (kept alive by `keep`) or a glyph atlas's
/// (`key` is the atlas; `version` says when to upload it again).
struct InterfaceTexture {
    const void* key = nullptr;
    const Image* image = nullptr;
    uint64_t version = 0;
    std::shared_ptr<const Image> keep;
    friend bool operator==(const InterfaceTexture& a, const InterfaceTexture& b) {
        return a.key == b.key && a.image == b.image && a.version == b.version;
    }
};

/// A corner of a triangle: where it lands (window pixels for a screen canvas, metres for a world
/// one), its place in the picture (v up from the picture's bottom) and its colour, alpha
/// premultiplied.
struct InterfaceVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255};
};

/// One draw: a run of triangles of the same picture and clip.
struct InterfaceDraw {
    InterfaceTexture texture;
    bool clipped = false;
    Rect clip;  // window pixels
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// The triangles of one canvas, in drawing order, merged into runs. Graphics add their shapes in
/// their own rectangle's local space; the mesh places, fades and clips them as the walk says.
class InterfaceMesh {
public:
    std::vector<InterfaceVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<InterfaceDraw> draws;

    void Clear();

    // Set by the walk before each graphic.
    glm::mat4 matrix{1};
    float alpha = 1;
    bool clipped = false;
    Rect clip;

    void SetTexture(InterfaceTexture texture) { _texture = std::move(texture); }
    void SetTexture(const std::shared_ptr<const Image>& picture);
    /// A rectangle from `min` to `max` sampling the picture between `uvMin` and `uvMax`.
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color);
    /// A fan around the first point; each point has its uv.
    void Fan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, Color color);

private:
    uint32_t Vertex(glm::vec2 local, glm::vec2 uv, Color color);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    InterfaceTexture _texture;
};

class Canvas;

/// Fills `mesh` with a canvas's graphics in drawing order: window pixels for a screen canvas,
/// world metres for a world one.
void BuildCanvasMesh(Canvas& canvas, InterfaceMesh& mesh);

}  // namespace Engine
