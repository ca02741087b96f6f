#pragma once
#include <array>
#include <string>

#include "Engine/Values/Color.h"

namespace GameCore::ColorExtensions {

/// RRGGBB, or RRGGBBAA with useAlpha; with fromColor wrapped in a colour tag of that same colour.
std::string ToString(const Engine::Color& color, bool useAlpha, bool fromColor);
Engine::Color With_a(Engine::Color color, float newAlpha);
/// r, g, b, a.
std::array<float, 4> ToArray(const Engine::Color& color);

}  // namespace GameCore::ColorExtensions
