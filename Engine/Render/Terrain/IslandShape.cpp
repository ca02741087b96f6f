#include "Engine/Render/Terrain/IslandShape.h"

#include <cmath>

#include "Engine/Values/Math.h"

namespace Engine {
namespace {

float smooth(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float bump(float x, float z, float cx, float cz, float height, float radius) {
    const float d2 = ((x - cx) * (x - cx) + (z - cz) * (z - cz)) / (radius * radius);
    return height * std::exp(-d2);
}

}  // namespace

float IslandHeight(float x, float z, uint32_t seed) {
    const float s = static_cast<float>(seed % 1000) * 0.37f;
    const float angle = std::atan2(z, x);
    const float distance = std::sqrt(x * x + z * z);
    // The coast wobbles, and a bay bites into it at -45 degrees (south-east).
    const float bayAngle = DeltaAngle(angle * Rad2Deg, -45.0f) * Deg2Rad;
    float coast =
        128 + 9 * std::sin(3 * angle + s) + 6 * std::sin(5 * angle + 2 * s) + 3 * std::sin(9 * angle + s);
    coast -= 55 * std::exp(-(bayAngle * bayAngle) / (0.28f * 0.28f));
    const float inland = (coast - distance) / 45.0f;  // 0 at the coast, 1 some 45 m in
    if (inland < 0) return std::max(-9.0f, inland * 24.0f);

    // Beaches: a gentle first rise, then the land lifts into meadows.
    float height = 1.8f * smooth(0, 0.25f, inland) + 4.5f * smooth(0.2f, 1.0f, inland);
    const float land = smooth(0.15f, 0.9f, inland);
    float hills = bump(x, z, 35 + 5 * std::sin(s), 45, 20, 38) + bump(x, z, -55, -10, 13, 42) +
                  bump(x, z, 15, -45, 7, 30) + bump(x, z, -30, 70, 9, 30);
    // A steep peak, so the slopes show rock.
    hills += bump(x, z, 50, 60, 16, 14);
    const float ripple = 1.2f * std::sin(x * 0.11f + s) * std::sin(z * 0.09f - s) +
                         0.5f * std::sin(x * 0.31f + z * 0.23f + 2 * s);
    height += land * (hills + ripple);
    return height;
}

}  // namespace Engine
