/*
 * Holds the shipped creature, ship and pier models to what the game needs of them: size, clips,
 * ground contact, walking pace and a death that lasts. Show copies a model into the test's files,
 * writes a scene with one entity around it and starts the engine. The tests then step the animator
 * by hand and read the transforms of named nodes. In the loops each model is stopped before the
 * next is shown, and references into its scene end there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Models/Model.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

const fs::path shippedModels = fs::path(ALPACA_SOURCE_DIR) / "Resources/Models";

/// A shipped creature: its height, the pace of its Walk and Run clips, and the shins whose feet
/// are watched.
struct Creature {
    // Also the stem of the file names: "Fox" stands for Fox.glb and FoxAnimator.yaml.
    const char* name;
    float height;
    float walk;
    float run;
    std::vector<const char*> shins;
    bool attacks;
};

// The paces are used twice, as the Speed given to the animator and as the ground speed the feet
// must then show. Changing a clip's stride or length means changing its number here as well.
const Creature creatures[] = {
    {"Rabbit", 0.35f, 0.8f, 3.5f, {"FrontLeftShin", "BackRightShin"}, true},
    {"Crow", 0.35f, 0.6f, 2.0f, {"LeftShin", "RightShin"}, true},
    {"Fox", 0.6f, 1.0f, 4.5f, {"FrontLeftShin", "BackRightShin"}, true},
    {"Boar", 0.9f, 1.0f, 4.5f, {"FrontLeftShin", "BackRightShin"}, true},
    {"Wolf", 0.9f, 1.3f, 6.0f, {"FrontLeftShin", "BackRightShin"}, true},
    {"Bear", 1.6f, 1.2f, 5.0f, {"FrontLeftShin", "BackRightShin"}, true},
    {"Villager", 1.5f, 1.2f, 3.5f, {"LeftShin", "RightShin"}, false},
    {"VillagerChild", 0.9f, 0.9f, 2.8f, {"LeftShin", "RightShin"}, false},
};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, not
// an error.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Searches depth first, a child before its own children and those before the next sibling, so the
// first of several equal names wins. The entity itself is not compared, and the result is null
// when nothing matches.
Engine::Entity* findBelow(Engine::Entity& entity, const std::string& name) {
    for (const auto& child : entity.Children()) {
        if (child->Name() == name) return child.get();
        if (Engine::Entity* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

/// Where a shin's foot is in the shin's own space: on the ground straight below its rest place, which
/// its inverse bind matrix undoes.
glm::vec3 footBelow(const Engine::ModelData& data, const std::string& shin) {
    // Only the first skin is looked at; a model without one makes at() throw.
    const Engine::ModelSkin& skin = data.skins.at(0);
    // Joints and inverse bind matrices run in parallel, so j serves both. Column 3 of the matrix
    // is its translation: an upright shin resting 0.3 above the ground has y = -0.3 there, which
    // is the point 0.3 below the joint.
    for (size_t j = 0; j < skin.joints.size(); ++j)
        if (data.nodes[skin.joints[j]].name == shin) return {0, skin.inverseBindMatrices[j][3].y, 0};
    ADD_FAILURE() << "no joint " << shin;
    return {};
}

class CreatureModelsTest : public EngineTest {
protected:
    /// Shows the shipped model `name`, with its shipped animator when it has one.
    Engine::Entity& Show(const std::string& name, bool animated = true) {
        Write("Models/" + name + ".glb", readBytes(shippedModels / (name + ".glb")));
        // The indentation is part of the YAML: these lines go under "components:" in the scene
        // written below.
        std::string components = "      - Model: {path: Models/" + name + "}\n";
        if (animated) {
            Write("Models/" + name + "Animator.yaml", readBytes(shippedModels / (name + "Animator.yaml")));
            components += "      - Animator: {controller: $Models/" + name + "Animator}\n";
        }
        Write("Scenes/Main.yaml", "entities:\n  - name: Thing\n    components:\n" + components);
        // The files have to be written before the scene that names them is loaded. A test that
        // calls Show again must call Stop first.
        Start();
        Engine().LoadScene("Main");
        Frames(1);
        return *Engine().ActiveScene().Find("/Thing");
    }

    static const Engine::Mesh& MeshOf(Engine::Entity& thing) {
        Engine::Entity* body = findBelow(thing, "Body");
        EXPECT_TRUE(body);
        return *body->GetComponent<Engine::MeshRenderer>()->GetMesh();
    }
};

TEST_F(CreatureModelsTest, EachStandsItsHeightOnTheGroundWithItsClips) {
    for (const Creature& c : creatures) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(fs::file_size(shippedModels / (std::string(c.name) + ".glb")), 512u * 1024);
        Engine::Entity& thing = Show(c.name);
        const auto& data = thing.GetComponent<Engine::Model>()->Data();
        ASSERT_TRUE(data);
        std::vector<std::string> clips = {"Idle", "Walk", "Run", "Death"};
        // The villagers have no attack clips, so those names are asked for only where the table
        // says so.
        if (c.attacks) clips.insert(clips.end(), {"Attack1", "Attack2", "Attack3"});
        for (const std::string& clip : clips)
            EXPECT_TRUE(data->FindClip(clip)) << clip;

        // Each limit starts on the wrong side of any real vertex, so the first one sets all four.
        float low = 1e9f, high = -1e9f, front = -1e9f, back = 1e9f;
        for (glm::vec3 p : MeshOf(thing).positions) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
            front = std::max(front, p.z);
            back = std::min(back, p.z);
        }
        // The tolerance grows with the creature: the bear, 1.6 high, may be off by 0.032 at the
        // feet and by 0.16 at the top.
        EXPECT_NEAR(low, 0.0f, 0.02f * c.height) << "feet on the ground";
        EXPECT_NEAR(high, c.height, 0.1f * c.height);
        // A loose test of direction: if the back reaches z = -0.5, the front has to reach past
        // 0.15.
        EXPECT_GT(front, -back * 0.3f) << "it faces +z";
        Stop();
    }
}

TEST_F(CreatureModelsTest, FeetOnTheGroundMoveBackAtTheClipsPace) {
    for (const Creature& c : creatures) {
        Engine::Entity& thing = Show(c.name);
        auto* animator = thing.GetComponent<Engine::Animator>();
        for (auto [state, speed] : {std::pair{"Walk", c.walk}, std::pair{"Run", c.run}}) {
            SCOPED_TRACE(std::string(c.name) + " " + state);
            animator->SetFloat("Speed", speed);
            animator->Play(state);
            // Advancing by nothing applies the pose of the state just played, so the first
            // `before` below belongs to this clip and not to the last one.
            animator->Advance(0);
            const float length = thing.GetComponent<Engine::Model>()->Data()->FindClip(state)->length;
            // For the rabbit this is 0.0007 + 0.0015 = 0.0022, for the bear 0.0032 + 0.0015 =
            // 0.0047.
            const float ground = 0.002f * c.height + 0.0015f;  // low enough to leave out a foot that lifts
            for (const char* shin : c.shins) {
                Engine::Transform& t = findBelow(thing, shin)->GetTransform();
                const glm::vec3 foot = footBelow(*thing.GetComponent<Engine::Model>()->Data(), shin);
                const int steps = 240;
                float travelled = 0, time = 0;
                glm::vec3 before = t.TransformPoint(foot);
                // The steps add up to one clip length for each shin, so every foot is watched
                // through a whole cycle.
                for (int i = 0; i < steps; ++i) {
                    animator->Advance(length / steps);
                    const glm::vec3 now = t.TransformPoint(foot);
                    // Steps on the ground that go back: a foot that sets down or lifts off stands
                    // still for a moment, and would make a true pace look slow.
                    if (before.y < ground && now.y < ground && now.z < before.z) {
                        // Distance and time grow together and only for counted steps, so their
                        // quotient is the speed while the foot is down. The distance is negative,
                        // as the foot goes towards -z, hence the minus sign in the check.
                        travelled += now.z - before.z;
                        time += length / steps;
                    }
                    before = now;
                }
                // Also keeps the division below away from zero: the foot must be down and moving
                // back for more than a tenth of the clip.
                ASSERT_GT(time, 0.1f * length) << shin << " never stands on the ground";
                // The wolf running at 6.0 may be off by 0.9, so anything from 5.1 to 6.9 passes.
                EXPECT_NEAR(-travelled / time, speed, 0.15f * speed) << shin;
            }
        }
        Stop();
    }
}

TEST_F(CreatureModelsTest, DeathEndsLyingStillOnTheGround) {
    for (const Creature& c : creatures) {
        SCOPED_TRACE(c.name);
        Engine::Entity& thing = Show(c.name);
        auto* animator = thing.GetComponent<Engine::Animator>();
        Engine::Transform& head = findBelow(thing, "Head")->GetTransform();
        const float standing = head.Position().y;
        // Death is reached through the controller's own parameter and not with Play, so the way
        // into that state is tested too.
        animator->SetBool("Dead", true);
        animator->Advance(0.5f);
        // By now the clip has to be over, because the pose after this step is taken as the final
        // one.
        animator->Advance(5.0f);
        const glm::vec3 lying = head.Position();
        EXPECT_LT(lying.y, 0.5f * standing);
        EXPECT_GT(lying.y, 0.0f) << "above the ground, not in it";
        // Three more seconds must change neither the state nor the head's place, which a looping
        // clip or a way out of Death would do.
        animator->Advance(3.0f);
        EXPECT_EQ(animator->CurrentStateName(), "Death");
        EXPECT_NEAR(glm::distance(head.Position(), lying), 0.0f, 1e-4f) << "it does not get up again";
        Stop();
    }
}

TEST_F(CreatureModelsTest, TheShipRocksAndThePierStandsStill) {
    const struct {
        const char* name;
        float length;
        size_t clips;
    } harbour[] = {{"Ship", 9.0f, 1}, {"Pier", 12.0f, 0}};
    for (const auto& h : harbour) {
        SCOPED_TRACE(h.name);
        // Shown without an animator, so no animator file is looked for.
        Engine::Entity& thing = Show(h.name, false);
        const auto& data = thing.GetComponent<Engine::Model>()->Data();
        ASSERT_TRUE(data);
        EXPECT_TRUE(data->skins.empty());
        EXPECT_EQ(data->clips.size(), h.clips);
        float back = 1e9f, front = -1e9f;
        for (glm::vec3 p : MeshOf(thing).positions) {
            // The sides above the water, not the bowsprit on the middle line.
            if (p.y < 0.5f || std::abs(p.x) < 0.2f) continue;
            back = std::min(back, p.z);
            front = std::max(front, p.z);
        }
        // The ship may measure 8.1 to 9.9 and the pier 10.8 to 13.2.
        EXPECT_NEAR(front - back, h.length, 0.1f * h.length);
        Stop();
    }
    // The rocking moves the mesh's own node, a little.
    Engine::Entity& ship = Show("Ship", false);
    // No controller is set on this animator; the hull is still expected to move by the model's own
    // clip.
    ship.AddComponent<Engine::Animator>();
    Engine::Transform& hull = findBelow(ship, "Body")->GetTransform();
    ship.GetComponent<Engine::Animator>()->Advance(1.5f);
    // The angle of the whole rotation, whatever its axis. The lower limit shows that the hull
    // moves at all, the upper one that it only rocks.
    const float tilt = glm::degrees(glm::angle(hull.LocalRotation()));
    EXPECT_GT(tilt, 0.3f);
    EXPECT_LT(tilt, 4.0f);
}

}  // namespace
}  // namespace Tests
