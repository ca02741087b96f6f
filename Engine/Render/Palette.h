#pragma once
#include <cstdint>

#include "Engine/Values/Color.h"

namespace Engine {

/// The game's warm, bright palette. Everything drawn in code takes its colours from here, so the
/// world keeps one look; data files may pick other colours, but should not need to.
namespace Palette {

constexpr Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Sky and light.
inline constexpr Color SkyZenith = Hex(0x4FA3E0);
inline constexpr Color SkyHorizon = Hex(0xCFEAF2);
inline constexpr Color Sunlight = Hex(0xFFF0D2);
inline constexpr Color AmbientSky = Hex(0x7890AC);
inline constexpr Color AmbientGround = Hex(0x6E6048);
// The same at night: a deep blue, never black.
inline constexpr Color NightZenith = Hex(0x1C2E6B);
inline constexpr Color NightHorizon = Hex(0x4D68A8);
inline constexpr Color NightAmbientSky = Hex(0x6478C0);
inline constexpr Color NightAmbientGround = Hex(0x3A4470);
// Sea.
inline constexpr Color SeaDeep = Hex(0x1E7FB8);
inline constexpr Color SeaShallow = Hex(0x49C4CF);
inline constexpr Color Foam = Hex(0xEAF9F3);
// Ground.
inline constexpr Color Sand = Hex(0xF2D7A0);
inline constexpr Color WetSand = Hex(0xD6B47E);
inline constexpr Color GrassLight = Hex(0xA9D65B);
inline constexpr Color Grass = Hex(0x86C243);
inline constexpr Color GrassDark = Hex(0x5C9E3A);
inline constexpr Color Rock = Hex(0xA8988A);
inline constexpr Color RockDark = Hex(0x7F7166);
inline constexpr Color Earth = Hex(0xB8875A);
// Plants.
inline constexpr Color Bark = Hex(0x8A5A3B);
inline constexpr Color Leaf = Hex(0x6CB640);
inline constexpr Color LeafDark = Hex(0x3F8C3C);
inline constexpr Color Pine = Hex(0x2F7D4D);
inline constexpr Color Blossom = Hex(0xF5A9BC);
inline constexpr Color Apple = Hex(0xE5553A);
// Things people make, and animals.
inline constexpr Color Wool = Hex(0xFFF5E4);
inline constexpr Color Fur = Hex(0xDCA46A);
inline constexpr Color Wood = Hex(0xC48A55);
inline constexpr Color Roof = Hex(0xD2623F);

}  // namespace Palette
}  // namespace Engine
