#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace QuestEngine {

/// Turns the points around in place when the walker stands farther from the first than from the
/// last, so that it sets off from the nearer end. A way without points is a fault of the scene
/// and throws, naming `owner`.
template <class Point>
void StartAtNearerEnd(std::vector<Point>& points, glm::vec3 walker, const std::string& owner) {
    if (points.empty()) throw std::runtime_error(owner + " has a way without points");
    if (glm::distance(walker, points.front()->Position()) > glm::distance(walker, points.back()->Position()))
        std::reverse(points.begin(), points.end());
}

}  // namespace QuestEngine
