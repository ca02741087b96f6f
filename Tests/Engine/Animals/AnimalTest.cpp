/*
 * Drives an animal through small scenes written as YAML text and checks where it ends up, how fast
 * it goes and whom it tells. Each test has StartWorld join a ground, a camera, the animal and any
 * extra entities into one scene and let it settle; the test then gives orders and counts physics
 * steps, 50 to the second. Messages sent by the scene land in one static list, which outlives
 * scenes and is therefore cleared before each test. Nearly every scene sets the acceleration to
 * 1000, so that the distance covered is close to speed times time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Animals/AnimalInput.h"
#include "Engine/Animals/AnimalProxy.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Loading/AssetDatabase.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Types/Register.h"
#include "Tests/Engine/Physics/PhysicsProbe.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::Animal;

/// A flat ground of 64 m a side around the origin, at height 0.
const char* const flatGround = R"(
  - name: Ground
    position: [-32, 0, -32]
    components:
      - Terrain: {gridSize: 32, cellSize: 2}
      - TerrainCollider: {}
)";

/// Writes down the messages and arrivals it gets.
class AnimalJournal : public Engine::Component {
public:
    // Scene text names these operations after `call:`, `onEnter:` or `onExit:`, so the strings
    // here must match the ones in the scenes below.
    static void Describe(Engine::Type<AnimalJournal>& type) {
        type.Operation("Note", &AnimalJournal::Note)
            .Operation("Arrived", &AnimalJournal::Arrived)
            .Operation("Attacked", &AnimalJournal::Attacked);
    }
    // The cast drops the fraction, so an enterValue of 3 is written as "Note 3" and not "Note
    // 3.000000".
    void Note(float value) { lines().push_back("Note " + std::to_string(static_cast<int>(value))); }
    // The event passes the transform of the place reached, so the line tells which target was
    // meant, not just that one was reached.
    void Arrived(Engine::Transform* at) { lines().push_back("Arrived " + at->GetEntity().Name()); }
    void Attacked() { lines().push_back("Attacked"); }
    // One list for all journals, so a test can read it without finding the component, even after a
    // scene has been replaced.
    static std::vector<std::string>& lines() {
        static std::vector<std::string> all;
        return all;
    }
};

// Call StartWorld before Alpaca(), Position() or `start`: until then there is no animal to speak
// of.
class AnimalTest : public PhysicsTest {
protected:
    AnimalTest() {
        // A fixture is built anew for every test, while a static local is initialised once, so the
        // type is registered a single time per process.
        static const bool registered = [] {
            Engine::Register<AnimalJournal>("Tests.AnimalJournal");
            return true;
        }();
        (void)registered;
        AnimalJournal::lines().clear();
    }
    // Keys are pressed through static functions and so do not belong to one fixture. Releasing
    // them here keeps a test that ends early from leaving W held down for the next.
    ~AnimalTest() override {
        for (auto key : {Engine::KeyCode::W, Engine::KeyCode::LeftShift})
            Engine::Input::Release(key);
    }

    /// A scene of the ground given, a camera looking along +z and an animal at `at`.
    void StartWorld(const std::string& ground, const std::string& animal = "{}", glm::vec3 at = {0, 0, 0},
                    const std::string& more = "") {
        // `animal` is the inline map of the Animal component and `more` follows it directly, so
        // the indentation of `more` decides what it adds: six spaces give further components of
        // the animal, four give a key such as `children`, two give new entities. It has to begin
        // with a line break.
        StartScene("entities:" + ground + R"(
  - name: Camera
    position: [0, 5, -10]
    components:
      - Camera: {}
  - name: Alpaca
    position: [)" + std::to_string(at.x) +
                   ", " + std::to_string(at.y) + ", " + std::to_string(at.z) + R"(]
    components:
      - Animal: )" +
                   animal + more);
        Steps(25);  // settles on the ground
        start = Position();
        animal_ = &Get<Animal>("/Alpaca");
        // A standing order with no direction, followed by another half second, so that `start`
        // below is a place of rest and not a point on the way down.
        animal_->Move({0, 0, 0}, true);
        Steps(25);
        start = Position();
    }

    glm::vec3 Position() { return At("/Alpaca").GetTransform().Position(); }
    Animal& Alpaca() { return *animal_; }

    /// Resources/Heights.png: a grey ramp, black at the least x and white at the most.
    void WriteRamp() {
        // The grey depends on x alone: 0 at x = 0, 16 * 255 / 32 = 127 in the middle, 255 at x =
        // 32. With 33 pixels a side, a terrain of 32 cells has one pixel for each grid corner.
        Engine::Image image;
        image.width = image.height = 33;
        image.pixels.resize(33 * 33 * 4);
        for (int y = 0; y < 33; ++y) {
            for (int x = 0; x < 33; ++x) {
                uint8_t* p = &image.pixels[(y * 33 + x) * 4];
                p[0] = p[1] = p[2] = static_cast<uint8_t>(x * 255 / 32);
                p[3] = 255;
            }
        }
        Engine::SavePng(image, Resources() / "Heights.png");
    }

    glm::vec3 start{0};
    // Belongs to the scene, not to the fixture. Each StartWorld sets it again, since the animal of
    // an earlier scene is no longer the one in play.
    Animal* animal_ = nullptr;
    LogGuard guard;
};

// A single Move stays in force through the phases that follow; only the running flag and the
// speeds change, and each distance is measured from where the last phase ended.
TEST_F(AnimalTest, WalksAndRunsAtItsSpeedsOnTheGroundFacingWhereItGoes) {
    StartWorld(flatGround, "{walkSpeed: 2, runSpeed: 5, acceleration: 1000}");
    EXPECT_TRUE(Alpaca().IsGrounded());
    EXPECT_NEAR(start.y, 0, 0.05f) << "the feet rest on the ground";

    Alpaca().Move({0, 0, 1}, true);
    Steps(100);  // 2 s
    glm::vec3 now = Position();
    EXPECT_NEAR(now.z - start.z, 4, 0.1f) << "2 m a second";
    EXPECT_NEAR(now.x, start.x, 0.01f);
    EXPECT_NEAR(now.y, 0, 0.05f) << "neither sinks nor flies";
    EXPECT_NEAR(Alpaca().Speed(), 2, 0.05f);
    EXPECT_GT(At("/Alpaca").GetTransform().Forward().z, 0.99f) << "turned toward +z";

    Alpaca().SetRunning(true);
    Steps(100);
    EXPECT_NEAR(Position().z - now.z, 10, 0.2f) << "running, 5 m a second";

    now = Position();
    Alpaca().SetRunSpeed(7);  // a stat level's upgrade
    Steps(100);
    EXPECT_NEAR(Position().z - now.z, 14, 0.2f);

    // The move order still holds here, so it is the speed alone that makes it stand. One step
    // passes before the place is noted, to let the old velocity go.
    Alpaca().SetSpeed(0);
    Steps(1);
    now = Position();
    Steps(50);
    EXPECT_NEAR(Position().z, now.z, 0.05f) << "speed 0 stands";

    // The speed is raised again first; otherwise the animal would stand because of the speed 0
    // above, and Stop() would prove nothing.
    Alpaca().SetSpeed(1);
    Alpaca().Stop();
    Steps(1);
    now = Position();
    Steps(50);
    EXPECT_NEAR(glm::distance(Position(), now), 0, 0.05f) << "stopped";
}

// The body moves only in physics steps, 50 a second, while 60 frames are drawn. At 3 m a second it
// goes 0.06 m in a frame with a step and 0 in one without, yet its child has to go 0.05 m in each
// frame.
TEST_F(AnimalTest, ItsLookGlidesBetweenPhysicsStepsAtAnyFrameRate) {
    StartWorld(flatGround, "{walkSpeed: 3, acceleration: 1000}", {0, 0, 0}, R"(
    children:
      - name: Look
)");
    Alpaca().Move({0, 0, 1}, true);
    Frames(30);
    const Engine::Transform& look = At("/Alpaca/Look").GetTransform();
    float last = look.Position().z, lastBody = Position().z;
    // Start values outside the expected 0.05 m, so the first frame measured replaces them.
    float least = 1, most = 0, bodyLeast = 1;
    for (int i = 0; i < 60; ++i) {
        Frames(1);  // 1/60 s: some frames have no physics step, some have one
        least = std::min(least, look.Position().z - last);
        most = std::max(most, look.Position().z - last);
        bodyLeast = std::min(bodyLeast, Position().z - lastBody);
        last = look.Position().z;
        lastBody = Position().z;
    }
    EXPECT_FLOAT_EQ(bodyLeast, 0) << "the body itself stands still in a frame without a step";
    EXPECT_NEAR(least, 3.0f / 60, 0.005f) << "the look goes on evenly";
    EXPECT_NEAR(most, 3.0f / 60, 0.005f);
    // One step covers 3 / 50 = 0.06 m, which leaves 0.01 m of tolerance.
    EXPECT_LT(std::abs(look.Position().z - Position().z), 0.07f) << "at most a step behind";
    EXPECT_NEAR(look.Position().y, Position().y, 1e-3f);

    // The new place is more than 10 m from the old one, so a look that still glided would be
    // metres behind after one frame.
    At("/Alpaca").GetTransform().SetPosition({10, 0, 10});  // placed by hand: no glide across
    Frames(1);
    EXPECT_LT(glm::distance(look.Position(), Position()), 0.1f);
}

// With the camera turned 90 degrees, its forward is +x and its right is -z. The downward tilt must
// not shorten the walk: merely flattening the view direction would leave cos 20 = 0.94, just
// outside the tolerance of 0.05.
TEST_F(AnimalTest, ADirectionIsTheCamerasUnlessItIsInWorldAxes) {
    StartWorld(flatGround, "{acceleration: 1000}");
    At("/Camera").GetTransform().SetRotation(Engine::Euler(20, 90, 0));  // looks along +x, down a little
    struct Case {
        glm::vec3 direction;
        bool world;
        glm::vec3 expected;
    };
    // The last case has length 5 and is expected as (0.6, 0, 0.8), so a long direction gives no
    // extra speed.
    for (const Case& c : {Case{{0, 0, 1}, false, {1, 0, 0}}, Case{{1, 0, 0}, false, {0, 0, -1}},
                          Case{{0, 0, 1}, true, {0, 0, 1}}, Case{{3, 0, 4}, true, {0.6f, 0, 0.8f}}}) {
        const glm::vec3 from = Position();
        Alpaca().Move(c.direction, c.world);
        Steps(50);
        // 50 steps are one second, so the way divided by the walk speed is the direction itself.
        const glm::vec3 went = (Position() - from) / Alpaca().WalkSpeed();
        EXPECT_NEAR(went.x, c.expected.x, 0.05f) << c.direction.x << " " << c.direction.z << " " << c.world;
        EXPECT_NEAR(went.z, c.expected.z, 0.05f) << c.direction.x << " " << c.direction.z << " " << c.world;
    }
}

// The ramp is placed by its centre, 10 m along the slope from its low end; the 0.1 m taken off is
// half its thickness. At 15 degrees the centre is at height 2.59 - 0.1 = 2.49 and z = 9.66. The
// negative pitch raises the +z end.
TEST_F(AnimalTest, ClimbsAGentleSlopeSlowsOnASteepOneAndNotUpAWall) {
    struct Case {
        float degrees;
        float minRise, maxRise;
    };
    // Of the 5 s walked, 1.5 s go on the 3 m before the ramp, which leaves 7 m. At 15 degrees that
    // is a rise of about 1.8 m. At 35 degrees full speed would give just over 4 m, so the upper
    // limit of 4 needs some slowing. At 60 degrees there is hardly any rise.
    for (const Case& c : {Case{15, 1.5f, 2.2f}, Case{35, 1.5f, 4}, Case{60, -1, 0.3f}}) {
        SCOPED_TRACE(c.degrees);
        // 20 m long, its low end on the ground at z = 0.
        const float a = c.degrees * Engine::Deg2Rad;
        StartWorld(flatGround, "{walkSpeed: 2, acceleration: 1000}", {0, 0, -3},
                   R"(
  - name: Ramp
    position: [0, )" + std::to_string(10 * std::sin(a) - 0.1f) +
                       ", " + std::to_string(10 * std::cos(a)) + R"(]
    rotation: [)" + std::to_string(-c.degrees) +
                       R"(, 0, 0]
    components:
      - BoxCollider: {size: [8, 0.2, 20]}
)");
        Alpaca().Move({0, 0, 1}, true);
        Steps(250);  // 5 s, 10 m on the flat
        const float rise = Position().y;
        EXPECT_GT(rise, c.minRise);
        EXPECT_LT(rise, c.maxRise);
        if (c.degrees < 30) {
            EXPECT_TRUE(Alpaca().IsGrounded());
        }
        EXPECT_LT(Position().y, 12) << "never thrown up";
    }
}

TEST_F(AnimalTest, IsStoppedByATree) {
    StartWorld(flatGround, "{radius: 0.4, acceleration: 1000}", {0, 0, 0}, R"(
  - name: Trunk
    position: [0, 2, 5]
    components:
      - BoxCollider: {size: [1, 4, 1]}
)");
    Alpaca().Move({0, 0, 1}, true);
    Steps(250);
    // The trunk's near face is half its 1 m depth before z = 5, and the body's radius of 0.4 keeps
    // the centre at 4.1.
    EXPECT_NEAR(Position().z, 5 - 0.5f - 0.4f, 0.1f) << "against the trunk, not through it";
    EXPECT_NEAR(Position().x, 0, 0.1f);
    // The order to walk still stands, so Speed() has to tell the motion really made and not the
    // one asked for.
    EXPECT_LT(Alpaca().Speed(), 0.1f) << "stands, so the feet stop";
    EXPECT_NEAR(Position().y, 0, 0.05f);
}

TEST_F(AnimalTest, SwimsInDeepWaterAtTheSurfaceAndWalksOutOntoTheBeach) {
    // The scene names Heights.png, so the picture must be written before StartWorld loads it.
    WriteRamp();
    // Ground from -4 m at x = -16 up to 4 m at x = 16; sea level 0.
    const std::string beach = R"(
  - name: Ground
    position: [-16, -4, -16]
    components:
      - Terrain: {gridSize: 32, cellSize: 1, heightmap: Heights.png, heightScale: 8}
      - TerrainCollider: {}
  - name: Sea
    components:
      - Water: {terrain: /Ground}
)";
    // The ground rises 8 m over 32 m, so at x = -12 it lies at -4 + 4 * 0.25 = -3.
    StartWorld(beach, "{floatDepth: 0.8, acceleration: 1000}", {-12, -0.5f, 0});
    EXPECT_TRUE(Alpaca().IsSwimming()) << "3 m deep";
    EXPECT_NEAR(Position().y, -0.8f, 0.1f) << "floats with its back at the surface";
    Alpaca().Move({1, 0, 0}, true);
    Steps(50);
    EXPECT_NEAR(Alpaca().Speed(), Alpaca().SwimSpeed(), 0.1f);
    bool walked = false;
    // Goes step by step to catch the first moment on foot, and gives up after 500 steps, or 10 s.
    for (int i = 0; i < 500 && !walked; ++i) {
        Steps(1);
        walked = !Alpaca().IsSwimming() && Alpaca().IsGrounded();
    }
    ASSERT_TRUE(walked) << "out of the water at x = " << Position().x;
    Steps(200);
    const glm::vec3 at = Position();
    // The height is sampled under the animal, so the check holds wherever on the slope it has got
    // to.
    const float ground = Get<Engine::Terrain>("/Ground").SampleHeight(at.x, at.z);
    EXPECT_GT(ground, 0.5f) << "up the dry beach";
    EXPECT_NEAR(at.y, ground, 0.1f);

    Alpaca().Move({-1, 0, 0}, true);
    Steps(300);
    EXPECT_TRUE(Alpaca().IsSwimming()) << "back into the sea";
}

TEST_F(AnimalTest, NeverLeavesTheWorldNorFallsThroughIt) {
    StartWorld(flatGround + std::string(R"(
  - name: Sea
    components:
      - Water: {terrain: /Ground}
)"),
               "{runSpeed: 10, acceleration: 1000}", {28, 0, 0});
    // From x = 28, three seconds at 10 m a second would lead to x = 58. The ground ends at 32, and
    // the limit lies 1 m inside that edge.
    Alpaca().SetRunning(true);
    Alpaca().Move({1, 0, 0}, true);
    Steps(150);
    EXPECT_LE(Position().x, 31.01f) << "kept inside the ground's square";
    EXPECT_NEAR(Position().y, 0, 0.05f);

    At("/Alpaca").GetTransform().SetPosition({0, -6, 0});  // as if it had slipped through
    Steps(5);
    EXPECT_GT(Position().y, -0.1f) << "put back where it last stood";
}

// W is pressed while the input is disabled and simply stays held, so enabling the input has to be
// enough to start the walk, without a new press.
TEST_F(AnimalTest, KeysMoveItUnlessTheInputIsDisabled) {
    StartWorld(flatGround, "{acceleration: 1000}", {0, 0, 0}, R"(
      - AnimalInput: {}
)");
    auto& input = Get<Engine::AnimalInput>("/Alpaca");
    input.SetEnabled(false);
    Engine::Input::Press(Engine::KeyCode::W);
    Steps(50);
    EXPECT_NEAR(glm::distance(Position(), start), 0, 0.02f) << "a disabled input moves nothing";

    input.SetEnabled(true);
    Steps(50);
    EXPECT_GT(Position().z - start.z, 1.5f) << "W walks away from the camera";
    Engine::Input::Press(Engine::KeyCode::LeftShift);
    Steps(5);
    EXPECT_TRUE(Alpaca().IsRunning());
    Engine::Input::Release(Engine::KeyCode::W);
    Engine::Input::Release(Engine::KeyCode::LeftShift);
    // A few steps to come to rest before the place is noted; the way run out after the release
    // does not count.
    Steps(5);
    const glm::vec3 rest = Position();
    Steps(25);
    EXPECT_NEAR(glm::distance(Position(), rest), 0, 0.02f) << "letting go stops it";
    EXPECT_FALSE(Alpaca().IsRunning());

    // While the keys rest, another driver's move stands.
    Alpaca().Move({1, 0, 0}, true);
    Steps(25);
    EXPECT_GT(Position().x - rest.x, 0.5f);
}

// Nothing here gives a move: the AI control does all the driving, already while StartWorld
// settles, and the empty Move given there must not hold it up for good. The exact list also shows
// that each arrival is told once.
TEST_F(AnimalTest, TheAIControlWalksToItsTargetThenToTheWaypointsNext) {
    StartWorld(flatGround, "{acceleration: 1000}", {0, 0, 0}, R"(
      - AnimalAIControl:
          target: /A
          onArrived: [{target: ".:AnimalJournal", call: Arrived}]
      - AnimalJournal: {}
  - name: A
    position: [0, 0, 6]
    components:
      - AnimalWaypoint: {nextWaypoints: [/B], waitTime: 0.5, stopDistance: 0.5}
  - name: B
    position: [6, 0, 6]
    components:
      - AnimalWaypoint: {stopDistance: 1}
)");
    Steps(250);
    EXPECT_EQ(AnimalJournal::lines(), (std::vector<std::string>{"Arrived A", "Arrived B"}));
    EXPECT_NEAR(glm::distance(Position(), glm::vec3(6, 0, 6)), 1, 0.15f) << "stops at B's distance";
    EXPECT_TRUE(Get<Engine::AnimalAIControl>("/Alpaca").HasArrived());
    const glm::vec3 rest = Position();
    Steps(25);
    EXPECT_NEAR(glm::distance(Position(), rest), 0, 0.05f) << "B has no next: it stays";
}

TEST_F(AnimalTest, TheAnimatorFollowsWithFeetAtTheGroundsPaceAndStatesSendMessages) {
    // The test has its own resource folder, so the real model and controller are copied into it,
    // before the scene that names them is loaded.
    const std::filesystem::path models = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources/Models";
    std::filesystem::create_directories(Resources() / "Models");
    for (const char* file : {"Alpaca.glb", "AlpacaAnimator.yaml"})
        std::filesystem::copy_file(models / file, Resources() / "Models" / file);
    StartWorld(flatGround,
               "{walkSpeed: 2, runSpeed: 6, acceleration: 1000, onAttack: [{target: \".:AnimalJournal\", "
               "call: Attacked}]}",
               {0, 0, 0}, R"(
      - Model: {path: Models/Alpaca}
      - Animator: {controller: $Models/AlpacaAnimator}
      - AnimalStateMessage: {state: Attack, onEnter: Note, enterValue: 3, onExit: Note, exitValue: 4}
      - AnimalJournal: {}
)");
    auto& animator = Get<Engine::Animator>("/Alpaca");
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);

    Alpaca().Move({0, 0, 1}, true);
    Steps(40);
    EXPECT_NEAR(animator.GetFloat("Speed"), 2, 0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    // The playback speed is the ground speed divided by the pace of the clip: 2 / 1.2 = 1.67 for
    // walking, and 6 / 4 = 1.5 for running below.
    EXPECT_NEAR(animator.Speed(), 2 / 1.2f, 0.05f) << "the walk clip covers 1.2 m a second";
    Alpaca().SetRunning(true);
    Steps(40);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    EXPECT_NEAR(animator.Speed(), 6 / 4.0f, 0.05f) << "the run clip covers 4 m a second";

    Alpaca().Stop();
    Steps(40);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Alpaca().Attack();
    Steps(5);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    Steps(150);
    // The attack event comes first, then the state's enter message with 3, and its exit message
    // with 4 once the clip has run out within the 3 s.
    EXPECT_EQ(AnimalJournal::lines(), (std::vector<std::string>{"Attacked", "Note 3", "Note 4"}));
}

// The wall spans x from -6 to 6 across the straight line to the goal, so the way round is roughly
// 16 m. Both passes have the navigation surface; the agent on the animal is the only difference.
TEST_F(AnimalTest, WithANavigationAgentTheAIControlGoesRoundAWallThatStopsItWithout) {
    for (const bool agent : {true, false}) {
        SCOPED_TRACE(agent ? "with an agent" : "without");
        // The fixture clears the list once per test, but this test runs two scenes. Without this,
        // the arrival of the first pass would spoil the check for an empty list in the second.
        AnimalJournal::lines().clear();
        StartWorld(flatGround, "{acceleration: 1000}", {0, 0, 0}, std::string(R"(
      - AnimalAIControl:
          target: /Goal
          onArrived: [{target: ".:AnimalJournal", call: Arrived}]
      - AnimalJournal: {}
)") + (agent ? "      - NavMeshAgent: {radius: 0.5}\n" : "") + R"(
  - name: Wall
    position: [0, 1.5, 5]
    components:
      - BoxCollider: {size: [12, 3, 1]}
  - name: Goal
    position: [0, 0, 10]
  - name: Navigation
    components:
      - NavMeshSurface: {agentRadius: 0.5, cellSize: 0.25}
)");
        Steps(600);  // 12 s
        if (agent) {
            EXPECT_EQ(AnimalJournal::lines(), (std::vector<std::string>{"Arrived Goal"}));
            EXPECT_NEAR(glm::distance(Position(), glm::vec3(0, 0, 10)), 1, 0.2f);
        } else {
            EXPECT_TRUE(AnimalJournal::lines().empty());
            EXPECT_LT(Position().z, 5) << "held by the wall";
        }
    }
}

TEST_F(AnimalTest, TheProxyHoldsTheAnimalThatNamesIt) {
    // The scene refers to this asset, so it has to exist before StartWorld. Loading it by the same
    // name afterwards gives the very object the animal registered with.
    Write("Data/Player.yaml", "AnimalProxy: {}");
    StartWorld(flatGround, "{proxy: $Data/Player}");
    auto& proxy = Engine().Assets().Load<Engine::AnimalProxy>("Data/Player");
    EXPECT_EQ(proxy.GetAnimal(), &Alpaca());
    // From here on Alpaca() must not be used, as its pointer is not cleared; only the proxy is
    // asked.
    Engine().Destroy(At("/Alpaca"));
    Steps(1);
    EXPECT_EQ(proxy.GetAnimal(), nullptr) << "a gone animal is not held";
}

}  // namespace
}  // namespace Tests
