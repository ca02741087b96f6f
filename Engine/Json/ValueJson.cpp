/*
 * Converts vectors, quaternions and colours to JSON objects and back. The FromJson overloads go
 * through ReadFloats, which fills a local array, and assign `out` once every member has passed.
 */
#include "Engine/Json/ValueJson.h"

#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Looks members up by name, so their order is free and extra ones are ignored. On failure `out`
// may be partly filled, which is why callers pass a temporary.
template <std::size_t N>
bool ReadFloats(const Json& json, const std::array<const char*, N>& names, std::array<float, N>& out) {
    if (!json.IsObject()) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        const Json* member = json.Find(names[i]);
        // Written as a negated <= so that NaN, which fails every comparison, is refused too. 1e39
        // is a valid double but above the largest float, about 3.4e38, and must not reach the cast
        // below.
        if (member == nullptr || !member->IsNumber() ||
            !(std::abs(member->AsFloat()) <= std::numeric_limits<float>::max())) {
            return false;
        }
        out[i] = static_cast<float>(member->AsFloat());
    }
    return true;
}

}  // namespace

Json ToJson(const Vector2& value) {
    return Json::Object({{"x", value.x}, {"y", value.y}});
}

Json ToJson(const Vector3& value) {
    return Json::Object({{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

Json ToJson(const Quaternion& value) {
    return Json::Object({{"x", value.x}, {"y", value.y}, {"z", value.z}, {"w", value.w}});
}

Json ToJson(const Color& value) {
    return Json::Object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

bool FromJson(const Json& json, Vector2& out) {
    std::array<float, 2> f;
    if (!ReadFloats<2>(json, {"x", "y"}, f)) {
        return false;
    }
    out = Vector2(f[0], f[1]);
    return true;
}

bool FromJson(const Json& json, Vector3& out) {
    std::array<float, 3> f;
    if (!ReadFloats<3>(json, {"x", "y", "z"}, f)) {
        return false;
    }
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

// The four numbers are stored as read, without normalizing.
bool FromJson(const Json& json, Quaternion& out) {
    std::array<float, 4> f;
    if (!ReadFloats<4>(json, {"x", "y", "z", "w"}, f)) {
        return false;
    }
    // By member, since the constructor's order of arguments differs between GLM versions.
    out.x = f[0];
    out.y = f[1];
    out.z = f[2];
    out.w = f[3];
    return true;
}

bool FromJson(const Json& json, Color& out) {
    std::array<float, 4> f;
    if (!ReadFloats<4>(json, {"r", "g", "b", "a"}, f)) {
        return false;
    }
    out = Color{f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace Engine
