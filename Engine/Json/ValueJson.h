#pragma once

#include "Engine/Json/Json.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Math.h"

namespace Engine {

// Objects with members in this order: {x, y}, {x, y, z}, {x, y, z, w}, {r, g, b, a}.
Json ToJson(const Vector2& value);
Json ToJson(const Vector3& value);
Json ToJson(const Quaternion& value);
Json ToJson(const Color& value);

// False, with `out` left as it was, when a member is missing, not a number, or beyond a float.
bool FromJson(const Json& json, Vector2& out);
bool FromJson(const Json& json, Vector3& out);
bool FromJson(const Json& json, Quaternion& out);
bool FromJson(const Json& json, Color& out);

}  // namespace Engine
