#pragma once
#include <glm/glm.hpp>

namespace Engine {

/// A half line: a start and a unit direction.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
