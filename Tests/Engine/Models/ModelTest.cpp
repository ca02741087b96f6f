/*
 * Loads models through a real scene and looks at both results: the data read from the file and the
 * entities made from it. The shipped alpaca stands for a good file, while cut-off copies of it and
 * small made-up glTF texts stand for bad ones. A test writes its model file first and then calls
 * Show, which writes the scene, starts the engine and loads it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Entity.h"
#include "Engine/Models/Model.h"
#include "Engine/Render/MeshRenderer.h"
#include "Tests/Engine/Models/GltfText.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

const std::filesystem::path shippedAlpaca =
    std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources/Models/Alpaca.glb";

// Gives an empty string when the file cannot be opened.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ModelTest : public EngineTest {
protected:
    /// A scene of one entity showing the model at Models/<name>.
    Engine::Entity& Show(const std::string& name) {
        // Only the scene is written here, and the model is named without its extension, so the
        // same line serves .glb and .gltf files.
        Write("Scenes/Main.yaml",
              "entities:\n  - name: Thing\n    components:\n      - Model: {path: Models/" + name + "}\n");
        // Starts the engine anew, so a test that shows several models has to call Stop in between.
        Start();
        Engine().LoadScene("Main");
        return *Engine().ActiveScene().Find("/Thing");
    }
};

TEST_F(ModelTest, TheAlpacaHasItsSkeletonClipsAndASkinnedMesh) {
    Write("Models/Alpaca.glb", readBytes(shippedAlpaca));
    Engine::Entity& alpaca = Show("Alpaca");
    const auto& data = alpaca.GetComponent<Engine::Model>()->Data();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->skins.size(), 1u);
    std::vector<std::string> joints;
    // A skin lists its joints as node numbers, so the names have to be fetched from the nodes.
    for (int j : data->skins[0].joints)
        joints.push_back(data->nodes[j].name);
    for (const char* name :
         {"Hips", "Spine", "Neck", "Head", "Tail", "FrontLeftLeg", "FrontLeftShin", "FrontRightLeg",
          "FrontRightShin", "BackLeftLeg", "BackLeftShin", "BackRightLeg", "BackRightShin"})
        EXPECT_NE(std::find(joints.begin(), joints.end(), name), joints.end()) << name;
    for (const char* clip : {"Idle", "Walk", "Run", "Swim", "Eat", "Attack", "Death"})
        EXPECT_TRUE(data->FindClip(clip)) << clip;
    EXPECT_FLOAT_EQ(data->FindClip("Walk")->length, 1.0f);
    // The count is asserted because the next line reads the first event.
    ASSERT_EQ(data->FindClip("Attack")->events.size(), 1u);
    EXPECT_EQ(data->FindClip("Attack")->events[0].argument, "Headbutt");

    // The nodes became entities, the mesh a skinned renderer posed by its joints.
    Engine::Entity* body = alpaca.Find("Alpaca/Body");
    ASSERT_TRUE(body);
    ASSERT_TRUE(alpaca.Find("Alpaca/Hips/Spine/Neck/Head"));
    // The joint matrices are checked only after a frame has run.
    Frames(1);
    auto* renderer = body->GetComponent<Engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->GetMesh());
    EXPECT_GT(renderer->GetMesh()->TriangleCount(), 500u);
    // One matrix for each joint of the skin.
    EXPECT_EQ(renderer->JointMatrices().size(), joints.size());
    // At rest every joint matrix is the identity: the mesh stands as it was modelled.
    for (const glm::mat4& m : renderer->JointMatrices())
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(m[i / 4][i % 4], i / 4 == i % 4 ? 1.0f : 0.0f, 1e-4f);
    // Facing +z in the engine's space, its left is at negative x.
    EXPECT_LT(alpaca.Find("Alpaca/Hips/Spine/FrontLeftLeg")->GetTransform().Position().x, 0);
    EXPECT_GT(alpaca.Find("Alpaca/Hips/Spine/Neck")->GetTransform().Position().z, 0) << "it faces forward";
}

TEST_F(ModelTest, BrokenFilesGiveAnErrorLineAndAnEmptyEntity) {
    const std::string whole = readBytes(shippedAlpaca);
    // `name` is what the scene asks for, `file` is what gets written, and `error` is a piece of
    // the expected log line. They differ on purpose in the last case: Other.gltf is a good file,
    // but the scene asks for Missing.
    const struct {
        const char* name;
        const char* file;
        std::string bytes;
        // The header case keeps 10 bytes, fewer than the 12 of a .glb header. In the made-up
        // files, index 99 has no vertex among the 3, and two indices make no triangle.
        const char* error;
    } cases[] = {
        {"Truncated", "Models/Truncated.glb", whole.substr(0, whole.size() / 3), "Truncated.glb"},
        {"Header", "Models/Header.glb", whole.substr(0, 10), "Header.glb"},
        {"BadIndices", "Models/BadIndices.gltf", TestGltf({}, {0, 1, 99}),
         "has index 99, past its 3 vertices"},
        {"NotWhole", "Models/NotWhole.gltf", TestGltf({}, {0, 1}), "not whole triangles"},
        {"NotJson", "Models/NotJson.gltf", "{\"asset\": ", "NotJson.gltf"},
        {"Missing", "Models/Other.gltf", TestGltf({}), "no model 'Models/Missing'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.file, c.bytes);
        // Must stand before Show, as the error is logged while the scene loads. It takes one error
        // and fails the case at the end of the turn if none came.
        ExpectLogError expected(c.error);
        Engine::Entity& thing = Show(c.name);
        EXPECT_TRUE(thing.Children().empty());
        EXPECT_FALSE(thing.GetComponent<Engine::Model>()->Data());
        // The expectation is used up by now, so a model that tried to load again and logged its
        // error once more would fail the test.
        Frames(2);
        Stop();
    }
}

}  // namespace
}  // namespace Tests
