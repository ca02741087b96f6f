/*
 * Adds up the straight distances between neighbouring points; starting at index 1 keeps path[i -
 * 1] in range.
 */
#include "GameCore/Foundation/Utilities/Vector3Extentions.h"

namespace GameCore::Vector3Extentions {

float GetLength(std::span<const Engine::Vector3> path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        length += Engine::Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace GameCore::Vector3Extentions
