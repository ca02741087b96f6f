#include "GameCore/Foundation/Utilities/ColorExtensions.h"

#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::ColorExtensions {

std::string ToString(const Engine::Color& color, bool useAlpha, bool fromColor) {
    std::string digits = useAlpha ? Engine::ToHtmlRGBA(color) : Engine::ToHtmlRGB(color);
    return fromColor ? StringExtensions::ToColor(digits, color) : digits;
}

Engine::Color With_a(Engine::Color color, float newAlpha) {
    color.a = newAlpha;
    return color;
}

std::array<float, 4> ToArray(const Engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace GameCore::ColorExtensions
