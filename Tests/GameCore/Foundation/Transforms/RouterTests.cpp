/*
 * Checks that Router casts a ray and passes on a component of the entity it hits, or of that
 * entity's root. The return value tells whether such a component was found, and the callback runs
 * only in that case.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameCore/Foundation/Transforms/Router.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class RouterTest : public EngineTest {};

TEST_F(RouterTest, RaysRouteToTheHitEntityOrItsRoot) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Barn
    components: [{Rigidbody: {isKinematic: true}}]
    children:
      - name: Wall
        position: [0, 0, 10]
        components: [{BoxCollider: {size: [4, 4, 1]}}]
)");
    Start().LoadScene("Main");
    Frames(1);
    int calls = 0;
    float distance = 0;
    const auto onCollider = [&](Engine::BoxCollider*, const Engine::RaycastHit& hit) {
        ++calls;
        distance = hit.distance;
    };
    EXPECT_TRUE(Router::RouteRaycast<Engine::BoxCollider>(onCollider, {0, 0, 0}, {0, 0, 1}));
    // The wall is centred at z = 10 and is 1 deep, so its near face lies at 10 - 0.5 = 9.5.
    EXPECT_NEAR(distance, 9.5f, 1e-3f);
    // The wall carries no body; its root does.
    EXPECT_FALSE(Router::RouteRaycast<Engine::Rigidbody>(nullptr, {0, 0, 0}, {0, 0, 1}));
    // A null callback is accepted, and the return value alone gives the answer.
    EXPECT_TRUE(Router::RouteRaycastInRoot<Engine::Rigidbody>(nullptr, {0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(Router::RouteRaycast<Engine::BoxCollider>(onCollider, {0, 0, 0}, {0, 0, -1}));
    // The backward ray hits nothing, so the count stays at the one call from the first ray.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Tests
