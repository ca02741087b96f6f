#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

#include <limits>
#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace GameCore::SimpleExtentions {
namespace {

int saturated(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace

int RandomIndex(size_t count) {
    if (count == 0) throw std::out_of_range("a random item of an empty collection");
    if (count > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw std::out_of_range("a random item of a collection too large to index");
    }
    return Engine::Runtime::Current().GetRandom().Range(0, static_cast<int>(count));
}

int CeilToInt(float value) {
    return saturated(std::ceil(value));
}

float Round(float value) {
    float below = std::floor(value);
    float part = value - below;  // exact for every float
    if (part < 0.5f) return below;
    if (part > 0.5f) return below + 1.0f;
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) {
    return saturated(Round(value));
}

}  // namespace GameCore::SimpleExtentions
