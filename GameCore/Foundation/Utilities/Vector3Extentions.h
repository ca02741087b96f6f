#pragma once
#include <span>

#include "Engine/Values/Math.h"

namespace GameCore::Vector3Extentions {

inline Engine::Vector3 with_x(Engine::Vector3 value, float x) {
    value.x = x;
    return value;
}
inline Engine::Vector3 with_y(Engine::Vector3 value, float y) {
    value.y = y;
    return value;
}
inline Engine::Vector3 with_z(Engine::Vector3 value, float z) {
    value.z = z;
    return value;
}
inline Engine::Vector3 add_x(Engine::Vector3 value, float x) {
    value.x += x;
    return value;
}
inline Engine::Vector3 add_y(Engine::Vector3 value, float y) {
    value.y += y;
    return value;
}
inline Engine::Vector3 add_z(Engine::Vector3 value, float z) {
    value.z += z;
    return value;
}
inline Engine::Vector2 To2(Engine::Vector3 value) {
    return {value.x, value.y};
}
inline Engine::Vector3 ToPlaneY(Engine::Vector3 value) {
    return {value.x, 0.0f, value.z};
}
/// The unsigned angle between two directions, in degrees; 0 when either is zero.
inline float Angle(Engine::Vector3 orign, Engine::Vector3 other) {
    return Engine::Angle(orign, other);
}
inline float Angle(Engine::Vector2 orign, Engine::Vector2 other) {
    return Engine::Angle(Engine::Vector3(orign, 0.0f), Engine::Vector3(other, 0.0f));
}
/// Onto the line of normal.
inline Engine::Vector3 Project(Engine::Vector3 orign, Engine::Vector3 normal) {
    return Engine::Project(orign, normal);
}
/// Onto the plane through the origin with that normal.
inline Engine::Vector3 ProjectOnPlane(Engine::Vector3 orign, Engine::Vector3 normal) {
    return Engine::ProjectOnPlane(orign, normal);
}
inline Engine::Vector2 Abs(Engine::Vector2 value) {
    return glm::abs(value);
}
inline Engine::Vector3 Abs(Engine::Vector3 value) {
    return glm::abs(value);
}
inline Engine::Vector4 Abs(Engine::Vector4 value) {
    return glm::abs(value);
}
/// The length of the path through the points; 0 for fewer than two.
float GetLength(std::span<const Engine::Vector3> path);

}  // namespace GameCore::Vector3Extentions
