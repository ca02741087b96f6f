/*
 * Checks that ToNavMesh leaves a transform where it is until a navigation mesh has been built, and
 * afterwards sets it on the ground.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "GameCore/Foundation/Utilities/TransformExtensions.h"
#include "Tests/Engine/Navigation/NavigationFixture.h"

namespace Tests {
namespace {

TEST_F(NavigationTest, ToNavMeshPutsATransformOnTheNearestGroundOrLeavesIt) {
    MakeField(false);
    Engine::Transform& marker = Engine().ActiveScene().CreateEntity("Marker").GetTransform();
    marker.SetPosition({-15, 30, -15});
    GameCore::TransformExtensions::ToNavMesh(marker);  // nothing baked yet
    EXPECT_EQ(marker.Position(), glm::vec3(-15, 30, -15));

    Surface().BuildNavMesh();
    GameCore::TransformExtensions::ToNavMesh(marker);
    // Snapping may shift x and z slightly, so the height is compared with the ground under the new
    // position.
    EXPECT_NEAR(marker.Position().x, -15, 0.5f);
    EXPECT_NEAR(marker.Position().y, Ground(marker.Position().x, marker.Position().z), 0.3f);
}

}  // namespace
}  // namespace Tests
