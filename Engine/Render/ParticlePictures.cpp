#include "Engine/Render/ParticlePictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine::ParticlePictures {
namespace {

constexpr int side = 64;

/// Fills a picture from a function of the point (-1..1 each way, y up) giving brightness and alpha.
Image paint(const std::function<void(float x, float y, float& light, float& alpha)>& shade) {
    Image image{side, side, std::vector<uint8_t>(side * side * 4)};
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / side * 2 - 1;
            const float y = 1 - (static_cast<float>(row) + 0.5f) / side * 2;
            float light = 1, alpha = 0;
            shade(x, y, light, alpha);
            uint8_t* p = &image.pixels[(static_cast<size_t>(row) * side + column) * 4];
            const auto level = static_cast<uint8_t>(std::clamp(light, 0.0f, 1.0f) * 255 + 0.5f);
            p[0] = p[1] = p[2] = level;
            p[3] = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    return image;
}

float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Image SoftDot() {
    return paint([](float x, float y, float& light, float& alpha) {
        const float r = std::sqrt(x * x + y * y);
        light = 1;
        alpha = 1 - smooth(0.0f, 1.0f, r);
        alpha *= alpha;
    });
}

Image Heart() {
    return paint([](float x, float y, float& light, float& alpha) {
        // The classic heart curve (x² + y² - 1)³ - x² y³ <= 0, scaled to fill the square.
        const float hx = x * 1.2f, hy = y * 1.25f + 0.15f;
        const float a = hx * hx + hy * hy - 1;
        const float f = a * a * a - hx * hx * hy * hy * hy;
        // The value's own slope makes a rim of about two pixels.
        alpha = 1 - smooth(-0.02f, 0.02f, f);
        // A darker rim for a little body, and a highlight on the upper left.
        const float rim = smooth(-0.25f, 0.0f, f);
        const float dx = x + 0.38f, dy = y - 0.32f;
        const float glint = 1 - smooth(0.0f, 0.22f, std::sqrt(dx * dx + dy * dy));
        light = 0.86f - 0.16f * rim + 0.14f * glint;
    });
}

}  // namespace Engine::ParticlePictures
