#include <gtest/gtest.h>

#include <map>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Engine/Physics/PhysicsProbe.h"

namespace Tests {
namespace {

const char* gateScene = R"(
entities:
  - name: Gate
    components:
      - BoxCollider: {isTrigger: true, size: [2, 2, 2]}
      - PhysicsProbe: {}
  - name: Ball
    position: [-4, 0, 0]
    components:
      - SphereCollider: {radius: 0.5}
      - Rigidbody: {useGravity: false, velocity: [5, 0, 0]}
      - PhysicsProbe: {}
)";

TEST_F(PhysicsTest, ATriggerReportsEnterStayAndExitOnceEachAsABodyPassesThrough) {
    StartScene(gateScene);
    Steps(100);  // the ball goes from x = -4 to 6 at 5 m/s
    for (const std::string who : {"Gate", "Ball"}) {
        const std::string other = who == "Gate" ? "Ball" : "Gate";
        EXPECT_EQ(Texts(who, false),
                  (std::vector<std::string>{who + " TriggerEnter " + other, who + " TriggerExit " + other}));
        std::map<uint64_t, int> perStep;
        uint64_t enter = 0, exit = 0;
        int stays = 0;
        for (const PhysicsNote& note : PhysicsProbe::Notes()) {
            if (note.who != who) continue;
            ++perStep[note.step];
            if (note.what == "TriggerEnter") enter = note.step;
            if (note.what == "TriggerExit") exit = note.step;
            if (note.what == "TriggerStay") {
                ++stays;
                EXPECT_GT(note.step, enter) << "stays come after the enter";
            }
        }
        for (const auto& [step, count] : perStep)
            EXPECT_EQ(count, 1) << who << ": one hook a step, at step " << step;
        EXPECT_EQ(stays, static_cast<int>(exit - enter - 1)) << "a stay at each step between";
        // Overlapping while |x| < 1.5: 3 m at 5 m/s is 30 steps.
        EXPECT_NEAR(static_cast<double>(exit - enter), 30, 1);
    }
    // Within a step the collider that entered the world first hears first.
    EXPECT_EQ(PhysicsProbe::Notes()[0].Text(), "Gate TriggerEnter Ball");
    EXPECT_EQ(PhysicsProbe::Notes()[1].Text(), "Ball TriggerEnter Gate");
    EXPECT_NEAR(At("/Ball").GetTransform().Position().x, 6, 1e-3f) << "a trigger does not stop a body";
}

TEST_F(PhysicsTest, ADeactivatedColliderSendsItsExitsAtOnce) {
    StartScene(gateScene);
    Steps(30);
    Get<Engine::Rigidbody>("/Ball").SetVelocity(glm::vec3(0));  // it stops in the gate
    Steps(5);
    EXPECT_EQ(Texts("", false),
              (std::vector<std::string>{"Gate TriggerEnter Ball", "Ball TriggerEnter Gate"}));
    PhysicsProbe::Notes().clear();
    At("/Ball").SetActive(false);
    // The ball's collider goes before its probe (in the entity's order), so the probe hears it too.
    const std::vector<std::string> exits = {"Gate TriggerExit Ball", "Ball TriggerExit Gate"};
    EXPECT_EQ(Texts(), exits) << "at once";
    Steps(5);
    EXPECT_EQ(Texts(), exits) << "and only once";
    At("/Ball").SetActive(true);
    Steps(1);
    EXPECT_EQ(Texts("", false),
              (std::vector<std::string>{"Gate TriggerExit Ball", "Ball TriggerExit Gate",
                                        "Gate TriggerEnter Ball", "Ball TriggerEnter Gate"}));
    PhysicsProbe::Notes().clear();
    Engine().DestroyNow(Get<Engine::BoxCollider>("/Gate"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Gate TriggerExit Ball", "Ball TriggerExit Gate"}))
        << "a destroyed collider's own entity hears too";
    Steps(3);
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(PhysicsTest, ACollisionTellsBothSidesWhereAndHowFast) {
    StartScene(R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components:
      - BoxCollider: {size: [40, 1, 40]}
      - PhysicsProbe: {quiet: true}
  - name: Ball
    position: [0, 3, 0]
    components:
      - SphereCollider: {radius: 0.5}
      - Rigidbody: {}
      - PhysicsProbe: {quiet: true}
)");
    Engine::Rigidbody& ball = Get<Engine::Rigidbody>("/Ball");
    Steps(100);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Floor CollisionEnter Ball", "Ball CollisionEnter Floor"}));
    const PhysicsNote& floor = PhysicsProbe::Notes()[0];
    const PhysicsNote& onBall = PhysicsProbe::Notes()[1];
    EXPECT_NEAR(onBall.normal.y, 1, 1e-3f) << "from the floor to the ball";
    EXPECT_NEAR(floor.normal.y, -1, 1e-3f) << "from the ball to the floor";
    // Falling 2.5 m: about 7 m/s when it lands.
    EXPECT_NEAR(onBall.relativeVelocity.y, 7, 0.3f);
    EXPECT_NEAR(floor.relativeVelocity.y, -7, 0.3f);
    ball.AddForce({0, 8, 0}, Engine::ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Floor CollisionEnter Ball", "Ball CollisionEnter Floor",
                                                 "Floor CollisionExit Ball", "Ball CollisionExit Floor"}));
    EXPECT_EQ(PhysicsProbe::Notes()[2].contacts, 0u);
}

TEST_F(PhysicsTest, AColliderDestroyedFromInsideAContactHookIsSafe) {
    StartScene(R"(
entities:
  - name: Floor
    position: [0, -0.5, 0]
    components:
      - BoxCollider: {size: [40, 1, 40]}
      - PhysicsProbe: {quiet: true}
  - name: SelfDestroyer
    position: [-4, 1, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}, {PhysicsProbe: {quiet: true}}]
  - name: Victim
    position: [-2, 1, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}, {PhysicsProbe: {quiet: true}}]
  - name: Later
    position: [0, 1, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}, {PhysicsProbe: {quiet: true}}]
  - name: Keeper
    position: [2, 1, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}, {PhysicsProbe: {quiet: true}}]
  - name: Unbodied
    position: [6, 1, 0]
    components: [{SphereCollider: {}}, {Rigidbody: {}}, {PhysicsProbe: {quiet: true}}]
  - name: Mine
    position: [3.5, 0.5, 0]
    components:
      - SphereCollider: {isTrigger: true, radius: 1.5}
      - PhysicsProbe: {quiet: true}
)");
    // The mine trigger overlaps the keeper from the start and destroys the keeper's collider and
    // itself; when the others land, the first destroys its own collider, the floor destroys the
    // second's entity, and the third asks for its entity to go at the end of the frame.
    Get<PhysicsProbe>("/Mine").onNote = [&](PhysicsProbe& self, const PhysicsNote& note) {
        if (note.what != "TriggerEnter") return;
        Engine().DestroyNow(*At("/Keeper").GetComponent<Engine::SphereCollider>());
        Engine().DestroyNow(self.GetEntity());
    };
    Get<PhysicsProbe>("/SelfDestroyer").onNote = [&](PhysicsProbe& self, const PhysicsNote& note) {
        if (note.what == "CollisionEnter")
            Engine().DestroyNow(*self.GetEntity().GetComponent<Engine::SphereCollider>());
    };
    Get<PhysicsProbe>("/Floor").onNote = [&](PhysicsProbe&, const PhysicsNote& note) {
        if (note.Text() == "Floor CollisionEnter Victim") Engine().DestroyNow(At("/Victim"));
    };
    Get<PhysicsProbe>("/Later").onNote = [&](PhysicsProbe& self, const PhysicsNote& note) {
        if (note.what == "CollisionEnter") Engine().Destroy(self.GetEntity());
    };
    // The last loses its body: its collider stays, static, and a static pair is no pair.
    Get<PhysicsProbe>("/Unbodied").onNote = [&](PhysicsProbe& self, const PhysicsNote& note) {
        if (note.what == "CollisionEnter")
            Engine().DestroyNow(*self.GetEntity().GetComponent<Engine::Rigidbody>());
    };
    Steps(60);
    const std::vector<std::string> expected = {
        // The keeper entered the world first, so it hears first; destroying a collider sends the
        // exits of its pairs to both sides at once.
        "Keeper TriggerEnter Mine", "Mine TriggerEnter Keeper", "Keeper TriggerExit Mine",
        "Mine TriggerExit Keeper", "Floor CollisionEnter SelfDestroyer", "SelfDestroyer CollisionEnter Floor",
        "Floor CollisionExit SelfDestroyer", "SelfDestroyer CollisionExit Floor",
        // The victim goes before it hears its enter, so only the floor hears the exit.
        "Floor CollisionEnter Victim", "Floor CollisionExit Victim",
        // A destruction at the end of the frame sends its exits then.
        "Floor CollisionEnter Later", "Later CollisionEnter Floor", "Floor CollisionEnter Unbodied",
        "Unbodied CollisionEnter Floor", "Floor CollisionExit Later", "Later CollisionExit Floor",
        // At the next step the pair of two static colliders is gone.
        "Floor CollisionExit Unbodied", "Unbodied CollisionExit Floor"};
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(Engine().GetPhysics().PairCount(), 0u);
    EXPECT_EQ(Engine().ActiveScene().Find("/Victim"), nullptr);
    EXPECT_EQ(Engine().ActiveScene().Find("/Mine"), nullptr);
    EXPECT_EQ(Engine().GetPhysics().ColliderCount(), 2u) << "only the floor and the unbodied ball are left";
    EXPECT_EQ(Engine().GetPhysics().BodyCount(), 2u) << "the self-destroyer's and the keeper's, falling";
    EXPECT_NEAR(At("/Unbodied").GetTransform().Position().y, 0.5f, 0.05f) << "it stays where it landed";
    EXPECT_LT(At("/SelfDestroyer").GetTransform().Position().y, -1)
        << "without its collider it falls through";
    EXPECT_LT(At("/Keeper").GetTransform().Position().y, -1);
}

}  // namespace
}  // namespace Tests
