/*
 * Supplies the sea's depth at a point and the grid it is drawn on, and keeps the component in the
 * render list while it is enabled. Depth compares the entity's height with the ground of up to two
 * terrains. GetSurface builds its grid once, from the size, cell size and first terrain as they
 * are at that moment, and hands out the same one afterwards.
 */
#include "Engine/Render/Terrain/Water.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {
namespace {

constexpr float openSea = 100;  // the depth reported away from any terrain

}  // namespace

void Water::Describe(Type<Water>& type) {
    type.Field("terrain", &Water::_terrain)
        .Field("secondTerrain", &Water::_secondTerrain)
        .Field("size", &Water::_size)
        .Field("cellSize", &Water::_cellSize)
        .Field("deepColor", &Water::_deepColor)
        .Field("shallowColor", &Water::_shallowColor)
        .Field("shoreColor", &Water::_shoreColor)
        .Field("shoreDepth", &Water::_shoreDepth)
        .Field("fadeDepth", &Water::_fadeDepth)
        .Field("waveHeight", &Water::_waveHeight)
        .Field("waveSpeed", &Water::_waveSpeed);
}

void Water::Enabled() {
    RenderList<Water>::Add(this);
}

void Water::Disabled() {
    RenderList<Water>::Remove(this);
}

float Water::Level() const {
    return GetTransform().Position().y;
}

// Where both terrains lie under the point the shallower depth wins. On dry land the result is
// negative: a level of 0 over ground at 3 gives -3.
float Water::Depth(float x, float z) const {
    float depth = openSea;
    for (const Terrain* terrain : {_terrain.Get(), _secondTerrain.Get()}) {
        if (!terrain) continue;
        const glm::vec3 corner = terrain->Position();
        const float size = terrain->Size();
        // SampleHeight extends the edge height outwards without end, so points beyond the grid
        // must be skipped to count as open sea.
        if (x < corner.x || z < corner.z || x > corner.x + size || z > corner.z + size) continue;
        depth = std::min(depth, Level() - terrain->SampleHeight(x, z));
    }
    return depth;
}

const Water::Surface& Water::GetSurface() const {
    if (_surface) return *_surface;
    _surface = std::make_unique<Surface>();
    Surface& s = *_surface;
    // Fine cells over the terrain, growing coarser towards the edge of the sea.
    std::vector<float> lines;
    const glm::vec3 centre = GetTransform().Position();
    const Terrain* terrain = _terrain.Get();
    const float half = _size * 0.5f;
    // One cell past the terrain's edge: a terrain 320 across with cells of 10 gives 170.
    const float innerHalf = terrain ? terrain->Size() * 0.5f + _cellSize : 0;
    for (float t = 0; t <= innerHalf; t += _cellSize)
        lines.push_back(t);
    // Each step is 1.6 times the last: from 170 with cells of 10 the lines fall at 210, 274, 376.4
    // and so on, the last cut to land exactly on half.
    for (float t = innerHalf, step = _cellSize * 4; t < half; step *= 1.6f) {
        t = std::min(half, t + step);
        lines.push_back(t);
    }
    // Mirrors the lines without repeating zero, which would make a column of empty cells: 0, 10,
    // 20 becomes -20, -10, 0, 10, 20.
    std::vector<float> axis;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (*it > 0) axis.push_back(-*it);
    axis.insert(axis.end(), lines.begin(), lines.end());
    // Centre the fine part on the terrain when there is one.
    glm::vec2 offset(0);
    if (terrain) {
        const glm::vec3 corner = terrain->Position();
        offset = glm::vec2(corner.x + terrain->Size() * 0.5f - centre.x,
                           corner.z + terrain->Size() * 0.5f - centre.z);
    }
    const auto n = static_cast<uint32_t>(axis.size());
    for (uint32_t j = 0; j < n; ++j) {
        for (uint32_t i = 0; i < n; ++i) {
            const glm::vec3 local(axis[i] + offset.x, 0, axis[j] + offset.y);
            s.positions.push_back(local);
        }
    }
    for (uint32_t j = 0; j + 1 < n; ++j) {
        for (uint32_t i = 0; i + 1 < n; ++i) {
            const uint32_t a = j * n + i, b = a + 1, c = a + n + 1, d = a + n;
            // Clockwise seen from above.
            s.indices.insert(s.indices.end(), {a, d, c, a, c, b});
        }
    }
    return s;
}

}  // namespace Engine
