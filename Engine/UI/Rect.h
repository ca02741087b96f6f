#pragma once
#include <glm/glm.hpp>

namespace Engine {

/// An axis-aligned rectangle: its lower left corner and its size, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included, so two rects that touch both hold the shared edge.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    /// The overlap; empty (zero size) when there is none.
    Rect Intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(Min(), o.Min()), hi = glm::max(lo, glm::min(Max(), o.Max()));
        return FromMinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
