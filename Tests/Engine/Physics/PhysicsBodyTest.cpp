/*
 * Runs small physics scenes in steps of 0.02 s and checks where bodies end up, which contacts they
 * report and how they respond to forces, moves and layers. A test typically loads a scene from
 * YAML, fetches bodies by path, advances time with Steps, and compares the result with values
 * worked out by hand. Two tests look at the stepping itself: that it allocates nothing once
 * contacts exist, and that the same inputs give exactly the same results. The last two drive
 * kinematic bodies along paths, by a tween and by a component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PathMover.h"
#include "Engine/Physics/PathTween.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Tests/Engine/Physics/PhysicsProbe.h"
#include "Tests/Support/AllocationCounter.h"

namespace Tests {
namespace {

using Engine::ForceMode;
using Engine::Rigidbody;

/// A grey bowl of 33 by 33 pixels whose lowest point lies off the middle, at pixel (20, 22) from the
/// top left: on a terrain of 32 cells of 1 m at (-16, 2, -16), the world's (4, 2, -6).
void writeBowl(const std::filesystem::path& file) {
    Engine::Image image;
    image.width = image.height = 33;
    image.pixels.resize(33 * 33 * 4);
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 33; ++x) {
            const float d2 = static_cast<float>((x - 20) * (x - 20) + (y - 22) * (y - 22));
            // Grey grows with the square of the distance and is white from 20 pixels on: 10 pixels
            // away it is 100 / 400 · 255, rounded to 64. The cap keeps the byte from overflowing
            // in the far corners.
            const auto grey = static_cast<uint8_t>(std::lround(std::min(1.0f, d2 / 400.0f) * 255));
            uint8_t* p = &image.pixels[(y * 33 + x) * 4];
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
        }
    }
    Engine::SavePng(image, file);
}

TEST_F(PhysicsTest, ABallFallsOntoTheTerrainAndRestsAtItsHeight) {
    writeBowl(Resources() / "Bowl.png");
    StartScene(R"(
entities:
  - name: Ground
    position: [-16, 2, -16]
    components:
      - Terrain: {gridSize: 32, cellSize: 1, heightmap: Bowl.png, heightScale: 8}
      - TerrainCollider: {}
  - name: Ball
    position: [-2, 12, 2]
    components:
      - SphereCollider: {radius: 0.5}
      - Rigidbody: {mass: 2, drag: 1, angularDrag: 2}
      - PhysicsProbe: {quiet: true}
)");
    const Engine::Terrain& terrain = Get<Engine::Terrain>("/Ground");
    const Rigidbody& ball = Get<Rigidbody>("/Ball");
    // Drag and angular drag take the energy out of the rolling; without them the ball would swing
    // in the bowl far longer.
    Steps(1500);  // 30 s
    const glm::vec3 at = At("/Ball").GetTransform().Position();
    EXPECT_NEAR(at.y, terrain.SampleHeight(at.x, at.z) + 0.5f, 0.05f) << "resting on the ground";
    EXPECT_NEAR(at.x, 4, 0.5f) << "in the bowl's bottom, which lies off the middle";
    // Row 22 counts from the edge at z = 16, so 16 - 22 = -6. Read the other way up, the heightmap
    // would put the low point at z = 6.
    EXPECT_NEAR(at.z, -6, 0.5f);
    EXPECT_LT(glm::length(ball.Velocity()), 0.05f);
    EXPECT_TRUE(ball.IsSleeping()) << "a body at rest falls asleep";
    ASSERT_FALSE(PhysicsProbe::Notes().empty());
    const PhysicsNote& landing = PhysicsProbe::Notes().front();
    EXPECT_EQ(landing.Text(), "Ball CollisionEnter Ground");
    EXPECT_GT(landing.normal.y, 0.8f) << "the normal points from the ground up to the ball";
    // A drag of 1 caps the fall at 9.81 m/s, so 5 leaves room. The sign is that of the ground as
    // seen from the ball.
    EXPECT_GT(landing.relativeVelocity.y, 5) << "the ground comes up to meet it at the fall's speed";
    EXPECT_GT(landing.contacts, 0u);
}

TEST_F(PhysicsTest, TheTerrainColliderHasTheDrawnTriangles) {
    StartScene("entities: [{name: Ground, position: [-20, 1, -20]}]");
    Engine::Entity& ground = At("/Ground");
    auto* terrain = ground.AddComponent<Engine::Terrain>();
    terrain->SetGrid(20, 2);
    // The product x · z twists the cells, so their four corners aren't in one plane and the choice
    // of diagonal changes the height inside.
    auto height = [](float x, float z) {
        return 0.05f * x * z + 2 * std::sin(x * 0.3f) + std::cos(z * 0.2f);
    };
    terrain->SetHeightFunction(height);
    auto* collider = ground.AddComponent<Engine::TerrainCollider>();
    EXPECT_EQ(collider->GetTerrain(), terrain);
    EXPECT_FLOAT_EQ(collider->Size().x, 40);
    const std::vector<float>& h = terrain->Heights();
    // Twenty cells need 21 vertices a side, stored row by row along x.
    auto grid = [&](int i, int j) { return h[static_cast<size_t>(j) * 21 + i]; };
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(0.01f, 39.99f);
    for (int n = 0; n < 300; ++n) {
        const float u = place(random), v = place(random);
        const int i = static_cast<int>(u / 2), j = static_cast<int>(v / 2);
        const float fu = u / 2 - static_cast<float>(i), fv = v / 2 - static_cast<float>(j);
        // The corners run round the cell, so a and c are opposite, as are b and d.
        const float a = grid(i, j), b = grid(i + 1, j), c = grid(i + 1, j + 1), d = grid(i, j + 1);
        // As the mesh is drawn: the diagonal from (i, j) to (i+1, j+1) in even cells, the other in odd.
        float expected;
        if (((i + j) & 1) == 0) {
            // In an even cell, comparing fu with fv picks the side of the diagonal from a to c.
            // With fu = 0.75 and fv = 0.25 the height is 0.25a + 0.5b + 0.25c, and d has no part
            // in it.
            expected = fu >= fv ? a + (b - a) * fu + (c - b) * fv : a + (d - a) * fv + (c - d) * fu;
        } else {
            // Here the diagonal joins b and d, where fu + fv = 1. At fu = fv = 0.25 the height is
            // 0.5a + 0.25b + 0.25d; beyond the diagonal the sum starts from c instead.
            expected =
                fu + fv <= 1 ? a + (b - a) * fu + (d - a) * fv : c + (d - c) * (1 - fu) + (b - c) * (1 - fv);
        }
        // Subtracting 20 turns terrain coordinates into world ones, and the 1 added below is the
        // entity's height.
        const auto hit = Engine::Physics::Raycast({u - 20, 100, v - 20}, {0, -1, 0});
        ASSERT_TRUE(hit) << u << ", " << v;
        EXPECT_NEAR(hit->point.y, 1 + expected, 2e-3f) << "at " << u << ", " << v;
        EXPECT_EQ(hit->collider, collider);
        EXPECT_GT(hit->normal.y, 0);
    }
}

TEST_F(PhysicsTest, TheForceModesChangeTheVelocityAsTheyShould) {
    StartScene(R"(
entities:
  - name: Crate
    components:
      - BoxCollider: {}
      - Rigidbody: {mass: 2, useGravity: false}
)");
    Rigidbody& crate = Get<Rigidbody>("/Crate");
    const glm::vec3 push(4, 0, -1);
    struct Row {
        ForceMode mode;
        glm::vec3 atOnce;     // Δv right after the call
        glm::vec3 afterStep;  // Δv after one step of 0.02 s
    };
    // m = 2 kg, Δt = 0.02 s.
    const Row table[] = {
        {ForceMode::Force, {0, 0, 0}, push / 2.0f * 0.02f},
        {ForceMode::Acceleration, {0, 0, 0}, push * 0.02f},
        {ForceMode::Impulse, push / 2.0f, push / 2.0f},
        {ForceMode::VelocityChange, push, push},
    };
    // Velocity adds up from row to row, so changes are measured from before. Force gives (2, 0,
    // -0.5) · 0.02 = (0.04, 0, -0.01), and only after the step; Impulse gives (2, 0, -0.5) at
    // once, and the step must not add it again.
    for (const Row& row : table) {
        const glm::vec3 before = crate.Velocity();
        crate.AddForce(push, row.mode);
        const glm::vec3 atOnce = crate.Velocity() - before;
        Steps(1);
        const glm::vec3 afterStep = crate.Velocity() - before;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(atOnce[k], row.atOnce[k], 1e-5f)
                << "mode " << static_cast<int>(row.mode) << " axis " << k;
            EXPECT_NEAR(afterStep[k], row.afterStep[k], 1e-5f)
                << "mode " << static_cast<int>(row.mode) << " axis " << k;
        }
    }
    // Gravity is an acceleration: one step of it on a body that falls.
    crate.SetVelocity(glm::vec3(0));
    crate.SetUseGravity(true);
    Steps(1);
    EXPECT_NEAR(crate.Velocity().y, -9.81f * 0.02f, 1e-5f);
    // Drag divides the speed by 1 + drag·Δt each step.
    crate.SetUseGravity(false);
    crate.SetDrag(5);
    crate.SetVelocity({10, 0, 0});
    Steps(1);
    // 10 / 1.1 is 9.091. The tolerance is tight enough to tell it from 10 · (1 - 0.1) = 9 and from
    // exponential decay, 9.048.
    EXPECT_NEAR(crate.Velocity().x, 10 / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(PhysicsTest, AKinematicMovePushesADynamicBody) {
    StartScene(R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [40, 1, 40]}}]
  - name: Pusher
    position: [0, 0.5, 0]
    components:
      - BoxCollider: {}
      - Rigidbody: {isKinematic: true}
  - name: Crate
    position: [1.6, 0.5, 0]
    components:
      - BoxCollider: {}
      - Rigidbody: {mass: 1}
)");
    Rigidbody& pusher = Get<Rigidbody>("/Pusher");
    Steps(10);  // the crate settles on the floor
    const float start = At("/Crate").GetTransform().Position().x;
    EXPECT_NEAR(start, 1.6f, 0.01f);
    for (int i = 0; i < 75; ++i) {
        // Moves of 0.04 m in 0.02 s make 2 m/s, and 75 of them cover 3 m.
        pusher.MovePosition(pusher.Position() + glm::vec3(2 * 0.02f, 0, 0));
        Steps(1);
        if (i > 0) {
            EXPECT_NEAR(pusher.Velocity().x, 2, 1e-3f) << "the velocity of the move";
        }
    }
    const glm::vec3 pusherAt = At("/Pusher").GetTransform().Position();
    const glm::vec3 crateAt = At("/Crate").GetTransform().Position();
    EXPECT_NEAR(pusherAt.x, 3, 1e-4f) << "a kinematic body goes exactly where it is moved";
    EXPECT_NEAR(pusherAt.y, 0.5f, 1e-6f);
    // Touching cubes of 1 m have centres 1 m apart, which puts the crate near x = 4; 3.8 allows
    // for some overlap.
    EXPECT_GT(crateAt.x, 3.8f) << "the crate was pushed ahead, not passed through";
    EXPECT_NEAR(crateAt.y, 0.5f, 0.05f);
    // Moving a kinematic body's transform by hand takes it there at the next step.
    At("/Pusher").GetTransform().SetPosition({-5, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(pusher.Position(), glm::vec3(-5, 0.5f, 0));
    const auto hit = Engine::Physics::Raycast({-10, 0.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entity, &At("/Pusher"));
    // The face towards the ray is at -5.5, 4.5 m from its origin, so the collider has moved along
    // with the body.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, ABodyIsShapedByTheCollidersOfItsChildrenAndTellsItsOwnEntity) {
    StartScene(R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [40, 1, 40]}}]
  - name: Cart
    position: [0, 3, 0]
    components:
      - Rigidbody: {}
      - PhysicsProbe: {quiet: true}
    children:
      - name: Wheel
        position: [0, -1, 0]
        components:
          - SphereCollider: {radius: 0.5}
          - PhysicsProbe: {quiet: true}
)");
    Steps(150);
    // The wheel's centre rests at its radius, 0.5, and the cart is 1 m above it. The cart has no
    // collider of its own, so the child's must hold it up.
    EXPECT_NEAR(At("/Cart").GetTransform().Position().y, 1.5f, 0.03f) << "the wheel, a metre below, rests";
    EXPECT_EQ(Get<Engine::SphereCollider>("/Cart/Wheel").AttachedRigidbody(), &Get<Rigidbody>("/Cart"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Wheel CollisionEnter Floor", "Cart CollisionEnter Floor"}))
        << "the collider's entity, then its body's";
}

TEST_F(PhysicsTest, FrozenAxesDoNotTurnAndCollidersWithoutABodyStayPut) {
    StartScene(R"(
entities:
  - name: Top
    components:
      - BoxCollider: {}
      - Rigidbody: {useGravity: false, constraints: [FreezeRotationX, FreezeRotationZ]}
  - name: Post
    position: [5, 0, 0]
    components: [{CapsuleCollider: {radius: 0.3, height: 2}}]
)");
    Rigidbody& top = Get<Rigidbody>("/Top");
    EXPECT_EQ(top.Constraints(),
              Engine::RigidbodyConstraints::FreezeRotationX | Engine::RigidbodyConstraints::FreezeRotationZ);
    // VelocityChange skips the inertia, so without constraints the spin would become (3, 2, 1);
    // only y keeps its share.
    top.AddTorque({3, 2, 1}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(top.AngularVelocity().x, 0, 1e-6f);
    EXPECT_NEAR(top.AngularVelocity().z, 0, 1e-6f);
    EXPECT_GT(top.AngularVelocity().y, 1.9f);
    EXPECT_EQ(Get<Engine::CapsuleCollider>("/Post").AttachedRigidbody(), nullptr);
    EXPECT_EQ(At("/Post").GetTransform().Position(), glm::vec3(5, 0, 0));
    // Sleeping and waking.
    top.Sleep();
    EXPECT_TRUE(top.IsSleeping());
    EXPECT_EQ(top.AngularVelocity(), glm::vec3(0));
    top.WakeUp();
    EXPECT_FALSE(top.IsSleeping());
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherPassThrough) {
    StartScene(R"(
entities:
  - name: Floor
    layer: 9
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [40, 1, 40]}}]
  - name: Ghost
    layer: 8
    position: [0, 2, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}]
  - name: Ball
    position: [3, 2, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}]
)");
    EXPECT_FALSE(Engine::Physics::GetIgnoreLayerCollision(8, 9));
    Engine::Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the layers must not matter.
    EXPECT_TRUE(Engine::Physics::GetIgnoreLayerCollision(9, 8));
    Steps(100);
    // Two seconds of free fall is almost 20 m, far past -5. The ball, which is given no layer,
    // shows that the floor still holds others.
    EXPECT_LT(At("/Ghost").GetTransform().Position().y, -5) << "through the floor";
    EXPECT_NEAR(At("/Ball").GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, StepsOfBodiesInContactAllocateNothing) {
    StartScene(R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [40, 1, 40]}}]
  - name: Gate
    position: [0, 1, 0]
    components: [{BoxCollider: {isTrigger: true, size: [10, 2, 10]}}]
  - name: A
    position: [0, 0.6, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}]
  - name: B
    position: [2, 0.6, 0]
    components: [{BoxCollider: {}}, {Rigidbody: {}}]
  - name: C
    position: [2, 1.7, 0]
    components: [{BoxCollider: {}}, {Rigidbody: {}}]
)");
    Steps(20);
    // The six are A and B on the floor, C on B, and these three in the gate, which spans y = 0 to
    // 2.
    ASSERT_GE(Engine().GetPhysics().PairCount(), 6u) << "on the floor, on each other and in the gate";
    // Counting starts after the first steps, as these may still allocate while contacts are new.
    AllocationCounter counter;
    Steps(10);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_FALSE(Get<Rigidbody>("/C").IsSleeping()) << "still awake, so the steps did work";
}

/// Boxes and balls thrown in a heap onto a floor: every place and turn after three seconds.
std::vector<float> heapAfterThreeSeconds(PhysicsTest& test, Engine::Runtime& runtime) {
    (void)test;
    runtime.LoadScene("Main");
    Engine::Scene& scene = runtime.ActiveScene();
    std::vector<Engine::Entity*> things;
    for (int i = 0; i < 30; ++i) {
        Engine::Entity& thing = scene.CreateEntity("Thing" + std::to_string(i));
        // Heights 0.9 m apart keep things clear of each other at the start, as the tallest are
        // balls of 0.8 m. Places depend on i alone, so two runs begin alike.
        thing.GetTransform().SetPosition({static_cast<float>(i % 3) * 0.7f, 1 + static_cast<float>(i) * 0.9f,
                                          static_cast<float>(i % 5) * 0.3f});
        if (i % 2) {
            thing.AddComponent<Engine::SphereCollider>()->SetRadius(0.4f);
        } else {
            thing.AddComponent<Engine::BoxCollider>()->SetSize({0.8f, 0.5f, 0.6f});
        }
        auto* body = thing.AddComponent<Rigidbody>();
        body->SetVelocity({static_cast<float>(i % 7) - 3, 0, 1});
        things.push_back(&thing);
    }
    for (int i = 0; i < 150; ++i)
        runtime.Frame(0.02f);
    std::vector<float> state;
    for (Engine::Entity* thing : things) {
        const glm::vec3 p = thing->GetTransform().Position();
        const glm::quat q = thing->GetTransform().Rotation();
        // Seven values per thing, in order of creation, so a difference at value 15 is in the y of
        // Thing2.
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
}

TEST_F(PhysicsTest, TheSameInputsGiveTheSameResults) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components: [{BoxCollider: {size: [20, 1, 20]}}]
)");
    const std::vector<float> first = heapAfterThreeSeconds(*this, Start());
    const std::vector<float> second = heapAfterThreeSeconds(*this, Start());
    ASSERT_EQ(first.size(), second.size());
    // Exact equality is meant: a tiny difference would grow with further contacts, so a tolerance
    // would only hide it for a while.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "value " << i << " differs";
    // The heap did move: not everything lies where it began.
    EXPECT_LT(first[1], 5);
}

TEST_F(PhysicsTest, APathTweenCarriesAKinematicBodyThroughItsPointsLookingAhead) {
    // From the origin to (2, 0, 0), then to (2, 0, 2). The straight path keeps z at 0 on the first
    // leg; the curve swings out to about z = -0.125 before it turns through the corner.
    struct Case {
        const char* name;
        Engine::PathType type;
        bool swingsOut;
    };
    for (const Case& c : {Case{"linear", Engine::PathType::Linear, false},
                          Case{"curve", Engine::PathType::CatmullRom, true}}) {
        StartScene(R"(
entities:
  - name: Cart
    components:
      - SphereCollider: {radius: 0.2}
      - Rigidbody: {isKinematic: true}
)");
        auto& cart = Get<Rigidbody>("/Cart");
        int completed = 0;
        Engine::Tweens::MovePath(cart, {{2, 0, 0}, {2, 0, 2}}, 1,
                                 {.type = c.type, .mode = Engine::PathMode::TopDown, .lookAhead = 0.05f})
            .SetEase(Engine::Ease::Linear)
            .OnComplete([&] { ++completed; });
        float leastZ = 0, nearestCorner = 10;
        glm::vec3 halfway{0};
        // The tween lasts 50 steps; the ten more check that the cart stays at the end and that
        // completion is told once.
        for (int step = 1; step <= 60; ++step) {
            Steps(1);
            const glm::vec3 at = At("/Cart").GetTransform().Position();
            leastZ = std::min(leastZ, at.z);
            nearestCorner = std::min(nearestCorner, glm::distance(at, glm::vec3(2, 0, 0)));
            // After 0.28 s of an even 4 m in 1 s the cart is about 1.1 m along, well inside the 2
            // m first leg.
            if (step == 14) halfway = At("/Cart").GetTransform().Forward();
        }
        EXPECT_EQ(completed, 1) << c.name;
        EXPECT_LT(glm::distance(At("/Cart").GetTransform().Position(), glm::vec3(2, 0, 2)), 1e-3f) << c.name;
        // At 0.08 m a step, a straight pass through the corner is sampled at most 0.04 m from it.
        EXPECT_LT(nearestCorner, 0.06f) << c.name << ": it passes through the middle point";
        // One comparison covers both cases: the curve has to swing out and the line must not.
        EXPECT_EQ(leastZ < -0.1f, c.swingsOut) << c.name << ": least z " << leastZ;
        EXPECT_GT(halfway.x, 0.95f) << c.name << ": on the first leg it faces along it";
        const glm::vec3 end = At("/Cart").GetTransform().Forward();
        EXPECT_GT(end.z, 0.99f) << c.name << ": at the end it faces along the last leg";
        // The completion callback refers to this round's counter, so the engine is stopped before
        // that goes out of scope.
        Stop();
    }
}

TEST_F(PhysicsTest, APathMoverSailsFromTheNearerEndToTheOtherAndSaysWhenItArrives) {
    StartScene(R"(
entities:
  - name: Route
    children:
      - {name: A, position: [0, 0, 0]}
      - {name: B, position: [4, 0, 2]}
      - {name: C, position: [8, 0, 0]}
  - name: Ship
    position: [8.5, 0, 0.5]
    components:
      - BoxCollider: {size: [1, 1, 2]}
      - Rigidbody: {isKinematic: true}
      - PathMover: {points: [/Route/A, /Route/B, /Route/C], duration: 1, turnSeconds: 0.5}
)");
    auto& mover = Get<Engine::PathMover>("/Ship");
    int arrivals = 0;
    mover.OnComplete().AddListener(nullptr, [&] { ++arrivals; });
    const auto where = [&] { return At("/Ship").GetTransform().Position(); };
    mover.Play();
    // Turning takes 0.5 s, or 25 steps, before the 50 steps of sailing.
    Steps(26);
    EXPECT_LT(glm::distance(where(), glm::vec3(8.5, 0, 0.5)), 1e-3f) << "it turns where it stands first";
    EXPECT_LT(At("/Ship").GetTransform().Forward().x, -0.9f) << "to face C and the way beyond";
    Steps(25);
    EXPECT_TRUE(mover.IsMoving());
    mover.Play();  // on its way already: nothing changes
    EXPECT_GT(where().z, 0.8f) << "near C, it sails through B towards A";
    // That makes 91 steps, beyond the 75 that turning and sailing need. Had the second Play begun
    // the voyage again, these 40 would be too few.
    Steps(40);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(where(), glm::vec3(0, 0, 0)), 1e-3f);
    mover.Play();
    // Now A is the nearer end, so the same call sails the points in their listed order, to C.
    Steps(90);
    EXPECT_EQ(arrivals, 2);
    EXPECT_LT(glm::distance(where(), glm::vec3(8, 0, 0)), 1e-3f) << "and back again";
}

}  // namespace
}  // namespace Tests
