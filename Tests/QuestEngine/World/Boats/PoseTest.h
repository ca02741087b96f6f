#pragma once
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {

/// A world test that compares the world poses of the scene's entities, where no error is expected.
class PoseTest : public WorldTest {
protected:
    using Lines = std::vector<std::string>;

    glm::vec3 PositionOf(const std::string& path) { return At(path).GetTransform().Position(); }
    glm::quat RotationOf(const std::string& path) { return At(path).GetTransform().Rotation(); }
    static bool Same(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 0.9999f; }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }

    LogGuard guard;
};

}  // namespace Tests
