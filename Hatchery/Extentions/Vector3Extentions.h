#pragma once
#include "GameCore/Foundation/Utilities/Vector3Extentions.h"

// The framework's vector helpers, the component setters and adders spelt with capitals, and the
// flattening onto each axis plane.
namespace Hatchery::Extentions::Vector3Extentions {

inline constexpr auto& With_x = GameCore::Vector3Extentions::with_x;
inline constexpr auto& With_y = GameCore::Vector3Extentions::with_y;
inline constexpr auto& With_z = GameCore::Vector3Extentions::with_z;
inline constexpr auto& Add_x = GameCore::Vector3Extentions::add_x;
inline constexpr auto& Add_y = GameCore::Vector3Extentions::add_y;
inline constexpr auto& Add_z = GameCore::Vector3Extentions::add_z;
using GameCore::Vector3Extentions::Abs;
using GameCore::Vector3Extentions::Angle;
using GameCore::Vector3Extentions::GetLength;
using GameCore::Vector3Extentions::Project;
using GameCore::Vector3Extentions::ProjectOnPlane;
using GameCore::Vector3Extentions::To2;
using GameCore::Vector3Extentions::ToPlaneY;

/// (0, y, z).
inline Engine::Vector3 ToPlaneX(Engine::Vector3 value) {
    return With_x(value, 0.0f);
}
/// (x, y, 0).
inline Engine::Vector3 ToPlaneZ(Engine::Vector3 value) {
    return With_z(value, 0.0f);
}

}  // namespace Hatchery::Extentions::Vector3Extentions
