/*
 * Checks ray casts, sphere casts and overlap queries against small scenes whose distances can be
 * worked out by hand. Each test loads a scene, asks the world directly and compares either the
 * fields of one hit or the names of what was found. A moved transform reaches the queries only at
 * a sync or a step, whereas a new size counts at once. The last test joins queries to stepping:
 * triggers added at run time report through the parent's body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Engine/Physics/PhysicsProbe.h"

namespace Tests {
namespace {

namespace Physics = Engine::Physics;

class PhysicsQueryTest : public PhysicsTest {
protected:
    // Keeps the order of the hits, so comparing the names with a list checks the order as well as
    // the members.
    std::vector<std::string> Names(const std::vector<Engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits)
            names.push_back(hit.entity->Name());
        return names;
    }
    std::vector<std::string> Names(const std::vector<Engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Engine::Collider* c : colliders)
            names.push_back(c->GetEntity().Name());
        return names;
    }
};

// The colliders stand along +z from the origin, so a ray's distance is the centre's z less half
// the depth or the radius: 1.5 for Sensor, 2.5 for Hidden, 4.5 for Near, 6.5 for Ball and 9.5 for
// Far.
const char* lane = R"(
entities:
  - name: Sensor
    position: [0, 0, 2]
    components: [{SphereCollider: {isTrigger: true}}]
  - name: Hidden
    layer: 2
    position: [0, 0, 3]
    components: [{BoxCollider: {}}]
  - name: Near
    position: [0, 0, 5]
    components: [{BoxCollider: {}}]
  - name: Ball
    position: [0, 0, 7]
    components: [{SphereCollider: {}}, {Rigidbody: {useGravity: false}}]
  - name: Far
    position: [0, 0, 10]
    components: [{BoxCollider: {size: [1, 1, 1]}}]
)";

TEST_F(PhysicsQueryTest, RaysHitTheNearestAndPassOverLayerTwoAndTriggersByDefault) {
    StartScene(lane);
    // The direction has length 3, yet the distance expected below is 4.5 and not 1.5: distances
    // are in world units whatever the direction's length.
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 3});
    ASSERT_TRUE(hit) << "no step is needed: the colliders are in the world from the load";
    EXPECT_EQ(hit->entity, &At("/Near"));
    EXPECT_EQ(hit->collider, &Get<Engine::BoxCollider>("/Near"));
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);

    // The hits come nearest first, which is why index 1 below is the ball.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})),
              (std::vector<std::string>{"Near", "Ball", "Far"}));
    const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    EXPECT_NEAR(all[1].distance, 6.5f, 1e-3f);
    EXPECT_EQ(all[1].rigidbody, &Get<Engine::Rigidbody>("/Ball"));

    // With all layers let in, Hidden's face at 2.5 comes before Near's at 4.5. The added true lets
    // triggers in as well, and then Sensor at 1.5 is nearer still.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers)->entity, &At("/Hidden"));
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, true)->entity, &At("/Sensor"));
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, true)->distance, 1.5f, 1e-3f);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, 1u << 5), std::nullopt) << "nothing on layer 5";
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4), std::nullopt) << "too short";
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, -1}), std::nullopt) << "nothing behind";
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 0}), std::nullopt) << "no direction";

    // A ball swept straight at a face meets it where a ray would, less its radius.
    const auto face = Physics::SphereCast({0.2f, 0, 0}, 0.4f, {0, 0, 1});
    ASSERT_TRUE(face);
    EXPECT_EQ(face->entity, &At("/Near"));
    // The distance is how far the ball's centre travels, 4.5 - 0.4 = 4.1, while the hit point lies
    // on the face itself at 4.5.
    EXPECT_NEAR(face->distance, 4.1f, 1e-3f);
    EXPECT_NEAR(face->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(face->normal.z, -1, 1e-3f);
    // A ray beside the lane misses; a ball swept there meets the near box's edge, which is rounded by
    // the 4 cm margin: a quarter circle about x = 0.46, z = 4.54. Its centre is 0.44 from that line.
    EXPECT_EQ(Physics::Raycast({0.8f, 0, 0}, {0, 0, 1}), std::nullopt);
    const auto edge = Physics::SphereCast({0.8f, 0, 0}, 0.4f, {0, 0, 1});
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->entity, &At("/Near"));
    // At contact the centre is 0.4 + 0.04 = 0.44 from the edge's line and 0.8 - 0.46 = 0.34 to its
    // side, so it is sqrt(0.1936 - 0.1156), about 0.279, short of it in z. The distance is then
    // about 4.26, and the normal points from that line to the centre.
    const float along = std::sqrt(0.44f * 0.44f - 0.34f * 0.34f);
    EXPECT_NEAR(edge->distance, 4.54f - along, 2e-3f);
    EXPECT_NEAR(edge->normal.x, 0.34f / 0.44f, 2e-3f);
    EXPECT_NEAR(edge->normal.z, -along / 0.44f, 2e-3f);
    EXPECT_NEAR(edge->point.x, 0.46f + 0.04f * 0.34f / 0.44f, 2e-3f);
}

TEST_F(PhysicsQueryTest, MovingAStaticColliderByItsTransformMovesItForQueries) {
    StartScene(lane);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f);
    At("/Near").GetTransform().SetPosition({0, 0, 8.5f});
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3f) << "until the next sync";
    Physics::SyncTransforms();
    // Near's face is now at 8, behind the ball's front at 6.5, so the ball is hit first.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->entity, &At("/Ball"));
    At("/Near").GetTransform().SetPosition({0, 0, 1});
    Steps(1);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 0.5f, 1e-3f) << "a step syncs";
    // A collider made larger is the larger at once.
    Get<Engine::BoxCollider>("/Near").SetSize({1, 1, 1.5f});
    // The front face is at 1 - 1.5 / 2 = 0.25, and neither a sync nor a step was needed.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 0.25f, 1e-3f);
}

TEST_F(PhysicsQueryTest, ABodyRestingOnAMovedStaticColliderWakesAndFollows) {
    StartScene(R"(
entities:
  - name: Shelf
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [4, 1, 4]}}]
  - name: Pot
    position: [0, 0.5, 0]
    components: [{BoxCollider: {}}, {Rigidbody: {}}]
)");
    Steps(200);
    Engine::Rigidbody& pot = Get<Engine::Rigidbody>("/Pot");
    // The pot has to be asleep before the shelf moves, or the rest of the test would say nothing
    // about waking.
    ASSERT_TRUE(pot.IsSleeping());
    // The shelf's top drops from 0 to -3, so the pot, half a metre from centre to base, should
    // settle at -2.5. A free fall of 3 m takes about 0.8 s, well within the 2 s of steps that
    // follow.
    At("/Shelf").GetTransform().SetPosition({0, -3.5f, 0});
    Steps(100);
    EXPECT_NEAR(At("/Pot").GetTransform().Position().y, -2.5f, 0.02f) << "it fell onto the shelf again";
}

TEST_F(PhysicsQueryTest, OverlapFindsWhatIsInside) {
    StartScene(R"(
entities:
  - name: A
    components: [{SphereCollider: {radius: 0.5}}]
  - name: B
    position: [2, 0, 0]
    components: [{BoxCollider: {}}, {Rigidbody: {isKinematic: true}}]
  - name: C
    position: [5, 0, 0]
    components: [{SphereCollider: {}}]
  - name: D
    layer: 9
    position: [1, 0, 1]
    components: [{SphereCollider: {}}]
  - name: E
    position: [0, 0, -1.2]
    components: [{SphereCollider: {isTrigger: true}}]
)");
    // B's near face is at 1.5, and D's centre is 1.41 away with a radius of 0.5, so both reach
    // into the sphere though D is off the axes. C starts at 4.5, too far. E is near enough but is
    // a trigger, left out by default.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2)), (std::vector<std::string>{"A", "B", "D"}));
    // The mask has each bit set but the ninth, which removes D alone.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, ~(1u << 9))), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2, Physics::AllLayers, true)),
              (std::vector<std::string>{"A", "B", "D", "E"}));
    // The small sphere touches no part of C's surface, so this shows that colliders count as
    // solid.
    EXPECT_EQ(Names(Physics::OverlapSphere({5, 0, 0}, 0.1f)), (std::vector<std::string>{"C"}))
        << "wholly inside";
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1).empty());
}

TEST_F(PhysicsQueryTest, ASphereTriggerOnANewChildAtRunTime) {
    StartScene(R"(
entities:
  - name: Wolf
    layer: 4
    position: [0, 0, 0]
    components: [{BoxCollider: {}}, {Rigidbody: {useGravity: false}}, {PhysicsProbe: {quiet: true}}]
  - name: Alpaca
    position: [6, 0, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {useGravity: false}}]
)");
    Steps(1);
    Engine::SphereCollider& sight = Physics::AddSphereTrigger(At("/Wolf"), 3, {0, 0, 0}, "Sight");
    EXPECT_TRUE(sight.IsTrigger());
    EXPECT_TRUE(sight.InWorld());
    EXPECT_FLOAT_EQ(sight.Radius(), 3);
    EXPECT_EQ(sight.GetEntity().Parent(), &At("/Wolf"));
    EXPECT_EQ(sight.GetEntity().Layer(), 4);
    EXPECT_EQ(sight.AttachedRigidbody(), nullptr)
        << "not yet: it joins the wolf's body when the world takes it";
    // The probe sphere sits at 2.5, inside Sight's radius of 3 but clear of the wolf's box, which
    // ends at 0.5. The query must come after the null check above, because it is what attaches the
    // trigger to the body.
    EXPECT_EQ(Names(Physics::OverlapSphere({2.5f, 0, 0}, 0.1f, Physics::AllLayers, true)),
              (std::vector<std::string>{"Sight"}));
    EXPECT_EQ(sight.AttachedRigidbody(), &Get<Engine::Rigidbody>("/Wolf")) << "a query takes it in";
    // The same with AddComponent from code, and the radius changed later.
    Engine::Entity& smell = Engine().ActiveScene().CreateEntity("Smell", &At("/Wolf"));
    auto* nose = smell.AddComponent<Engine::SphereCollider>();
    nose->SetTrigger(true);
    nose->SetRadius(1);
    // The second radius replaces the first before any step, so 4.5 is what the alpaca meets.
    nose->SetRadius(4.5f);
    Get<Engine::Rigidbody>("/Alpaca").SetVelocity({-2, 0, 0});
    // At 2 m/s, or 4 cm a step, the alpaca reaches Smell after 1 m (step 25), Sight after 2.5 m
    // (about step 63) and the wolf's box after 5 m (about step 125). 140 steps cover all three.
    Steps(140);
    // The alpaca (at 6, radius 0.5) comes within 4.5 + 0.5 of the wolf first, then within 3.5.
    const std::vector<std::string> heard = Texts();
    // Stops the test here if fewer notes came, since begin() + 3 would otherwise run past the end.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"Wolf TriggerEnter Alpaca", "Wolf TriggerEnter Alpaca",
                                        "Wolf CollisionEnter Alpaca"}))
        << "the wolf's body hears what its children's triggers find";
}

}  // namespace
}  // namespace Tests
