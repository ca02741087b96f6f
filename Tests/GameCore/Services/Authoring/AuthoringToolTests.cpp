/*
 * Runs the script generator and the scene authoring components against YAML and template files
 * written to the fixture's resource folder, and compares the files or entities that come out. The
 * order is fixed: write the files, Start() the engine, load the scene if there is one, then call
 * the tool. The generator tests share one template and two generators, while each scene test
 * writes its own Scenes/Main.yaml.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Apps/Common/Authoring.h"
#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Authoring/SceneTools.h"
#include "GameCore/Services/Authoring/ScriptGenerator.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using GameCore::CodeGeneration::ScriptGenerator;

class AuthoringToolTest : public EngineTest {
protected:
    AuthoringToolTest() {
        Write("Code/Variable.txt",
              "namespace $NAMESPACE_NAME$ {\nclass $SCRIPT_NAME$$TYPE_NAME$ {};\n"
              "// $SCRIPT_NAME$ of $NAMESPACE_NAME$\n}\n");
        // Int lists Float and itself, and Float lists Int, so a walk over the dependencies has to
        // remember where it has been or it would never end.
        Write("Code/Generators.yaml", R"(assets:
  Int:
    GameCore.CodeGeneration.ScriptGenerator: {_template: $Code/Variable, _dependies: [$Code/Generators/Float, $Code/Generators/Int]}
  Float:
    GameCore.CodeGeneration.ScriptGenerator: {_template: $Code/Variable, _dependies: [$Code/Generators/Int]}
)");
    }
    ScriptGenerator& Generator(const std::string& name) {
        return Engine().Assets().Load<ScriptGenerator>("Code/Generators/" + name);
    }
    Engine::Entity& Find(const std::string& path) { return *Engine().ActiveScene().Find(path); }
};

TEST_F(AuthoringToolTest, KeysAreFoundOnceInOrderAndTheAuthoringRunStoresThem) {
    // Both operations run before Start(), so the keys checked below come from what they stored and
    // not from the memory of the engine under test.
    ASSERT_EQ(AlpacaGame::RunOperation(Resources(), "$Code/Generators/Int", "ParseKeys"), 0);
    EXPECT_EQ(AlpacaGame::RunOperation(Resources(), "$Code/Generators/Int", "GetKeysWithdependies"), 0);
    Start();
    const std::vector<std::string> keys{"$NAMESPACE_NAME$", "$SCRIPT_NAME$", "$TYPE_NAME$"};
    // The template holds $NAMESPACE_NAME$ and $SCRIPT_NAME$ twice each; the list has them once, in
    // the order they first appear.
    EXPECT_EQ(Generator("Int").Keys(), keys);
    EXPECT_TRUE(Generator("Float").Keys().empty());
    EXPECT_EQ(Generator("Int").GetKeysWithdependies(), keys);
    // The YAML lists Int under its own dependencies too, yet only Float is left here.
    EXPECT_EQ(Generator("Int").Dependies(), std::vector<ScriptGenerator*>{&Generator("Float")});
}

// Dots of a value become folders in the path only; two generators that depend on each other
// make one file each, and nothing more until the list of this run's generators is cleared.
TEST_F(AuthoringToolTest, GeneratesOnceForEachGeneratorOfARun) {
    Start();
    // No value is given for $SCRIPT_NAME$, so the text keeps it as written, while the path takes
    // the generator's own name, as in Int/IntVariable.h.
    const ScriptGenerator::KeyValues values{{"$NAMESPACE_NAME$", "Game.Core"}, {"$TYPE_NAME$", "Variable"}};
    ScriptGenerator::Files files = Generator("Int").Generate(values);
    const std::string root = Resources().string();
    ASSERT_EQ(files.size(), 2u);
    const std::string intPath = root + "/Game/Core/Scripts/GameCore/Int/IntVariable.h";
    ASSERT_TRUE(files.contains(intPath));
    EXPECT_EQ(files[intPath],
              "namespace Game.Core {\nclass $SCRIPT_NAME$Variable {};\n// $SCRIPT_NAME$ of Game.Core\n}\n");
    EXPECT_TRUE(files.contains(root + "/Game/Core/Scripts/GameCore/Float/FloatVariable.h"));

    // The first call already made Float's file as a dependency of Int, so neither generator has
    // anything left to make.
    EXPECT_TRUE(Generator("Int").Generate(values).empty());
    EXPECT_TRUE(Generator("Float").Generate(values).empty());
    ScriptGenerator::ValidateGeneratedScripts();
    EXPECT_EQ(Generator("Float").Generate(values).size(), 2u);

    // Adds one more GameCore folder to the path: Scripts/GameCore/Float becomes
    // Scripts/GameCore/GameCore/Float.
    Generator("Float").FixPath();
    // The last Generate() listed both generators again, so without this the next call would return
    // no files.
    ScriptGenerator::ValidateGeneratedScripts();
    EXPECT_TRUE(Generator("Float").Generate(values).contains(
        root + "/Game/Core/Scripts/GameCore/GameCore/Float/FloatVariable.h"));
}

// The helper's own name holds the text too, and it stays where it is.
TEST_F(AuthoringToolTest, HelperGathersMatchingEntitiesUnderANewChild) {
    // PineTree is nested under Rock and inactive, so gathering it takes a search below the direct
    // children that includes inactive entities.
    Write("Scenes/Main.yaml", R"(entities:
  - name: TreeHelper
    components: [{HierarhyHelper: {_contains: Tree}}]
    children:
      - name: OakTree
        position: [1, 0, 0]
      - name: Rock
        position: [5, 0, 0]
        children:
          - {name: PineTree, position: [0, 0, 2], active: false}
)");
    Start().LoadScene("Main");
    Find("/TreeHelper").GetComponent<HierarhyHelper>()->ParentWithContains();
    Engine::Entity* group = Find("/TreeHelper").Find("Tree");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Children().size(), 2u);
    EXPECT_EQ(group->Children()[0]->Name(), "OakTree");
    EXPECT_EQ(group->Children()[1]->Name(), "PineTree");
    // Rock's (5, 0, 0) plus the local (0, 0, 2): the change of parent keeps the entity's place in
    // the world.
    EXPECT_EQ(group->Children()[1]->GetTransform().Position(), glm::vec3(5, 0, 2));
    EXPECT_EQ(Find("/TreeHelper/Rock").Children().size(), 0u);
}

TEST_F(AuthoringToolTest, StatesSwitchTheirEntities) {
    Write("Scenes/Main.yaml", R"(entities:
  - name: Lamp
  - name: Sign
    active: false
  - name: States
    components:
      - EditorStates:
          NameState: Night
          States:
            - {name: Day, ObjectStates: [{entity: /Lamp, active: false}, {entity: /Sign, active: true}]}
            - {name: Night, ObjectStates: [{entity: /Lamp, active: true}]}
  - name: Beyond
    components: [{EditorStates: {StateIndex: 2, States: [{name: Only}, {name: Other}]}}]
)");
    Start().LoadScene("Main");
    auto& states = *Find("/States").GetComponent<EditorStates>();
    // /States sets no StateIndex and gets its first state, Day; ActivaeState() below goes by
    // NameState instead, which is Night.
    states.ActivaeStateByIndex();
    EXPECT_FALSE(Find("/Lamp").ActiveSelf());
    EXPECT_TRUE(Find("/Sign").ActiveSelf());
    states.ActivaeState();
    EXPECT_TRUE(Find("/Lamp").ActiveSelf());
    // Two states have the indices 0 and 1, so a StateIndex of 2 is just past the end.
    EXPECT_THROW(Find("/Beyond").GetComponent<EditorStates>()->ActivaeStateByIndex(), std::out_of_range);
}

TEST_F(AuthoringToolTest, AlignerPlacesCopiesBetweenMarksAndTheSetterNotesPoints) {
    Write("Scenes/Main.yaml", R"(entities:
  - name: Fence
    components: [{TemplatesAligner: {_alignBy: /Marks, _template: /Post}}, {EnergyTemplateSetter: {_player: /Player}}]
  - name: Post
  - name: Player
    position: [3, 1, 4]
  - name: Marks
    children:
      - {name: A, position: [0, 0, 0]}
      - {name: B, position: [4, 0, 0]}
      - {name: C, position: [4, 0, 6]}
)");
    Start().LoadScene("Main");
    Find("/Fence").GetComponent<TemplatesAligner>()->Align();
    const auto& copies = Find("/Fence").Children();
    // Three marks leave two gaps, and each gets a copy at its middle: x from 0 to 4 gives 2, then
    // z from 0 to 6 gives 3.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->Name(), "Post" + std::to_string(copies[0]->InstanceId()));
    EXPECT_EQ(copies[0]->GetTransform().Position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(copies[1]->GetTransform().Position(), glm::vec3(4, 0, 3));

    auto& setter = *Find("/Fence").GetComponent<EnergyTemplateSetter>();
    setter.SetPoint();
    EXPECT_EQ(setter.Points(), std::vector<glm::vec3>{glm::vec3(3, 1, 4)});
    setter.InstatiateTemplateByPoints();
    EXPECT_TRUE(Engine::Runtime::Current().ActiveScene().Find("/EnergyPrefabs"));
}

}  // namespace
}  // namespace Tests
