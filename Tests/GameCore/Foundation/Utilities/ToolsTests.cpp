/*
 * Exercises helper functions against a running engine: stored bools, hierarchy walks,
 * nearest-point search, renaming, enum and type tables, sprite cropping and rectangle layout.
 * Tests that need a scene or asset write its file first, start the engine, then load it and look
 * entities up by path. The results of DestroyAllChilds and SetRect are read after a frame has run.
 * The enum and type tables are filled once and shared by the whole process, not rebuilt for each
 * start.
 */
#include <gtest/gtest.h>

#include "Engine/Data/Enums.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Interface.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"
#include "GameCore/Foundation/Utilities/ReflectiveEnumerator.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Foundation/Utilities/TransformExtensions.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

namespace Tools = GameCore::Tools;

class ToolsTest : public EngineTest {
protected:
    // The path must name an existing entity: EXPECT_NE records a failure with the path but does
    // not leave the function before the dereference.
    Engine::Entity& At(const std::string& path) {
        Engine::Entity* entity = Engine().ActiveScene().Find(path);
        EXPECT_NE(entity, nullptr) << path;
        return *entity;
    }
    // Keeps the order of the input, so comparing the result also checks the order of a hierarchy
    // walk.
    std::vector<std::string> Names(const std::vector<Engine::Entity*>& entities) {
        std::vector<std::string> names;
        for (Engine::Entity* e : entities)
            names.push_back(e->Name());
        return names;
    }
};

TEST_F(ToolsTest, BoolsAreStoredAsOneOrZero) {
    Start(true);
    Tools::SetBool("Flag", true);
    EXPECT_EQ(Engine().GetSettings().GetInt("Flag"), 1);
    Tools::SetBool("Flag", false);
    // The fallback of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine().GetSettings().GetInt("Flag", 7), 0);
    Engine().GetSettings().SetInt("Two", 2);
    Stop();
    Start(true);
    // The 2 was written before the restart. The fallback here is true, so a false result shows
    // that the stored number was found and rejected.
    EXPECT_FALSE(Tools::GetBool("Two", true)) << "only 1 reads as true";
    EXPECT_FALSE(Tools::GetBool("Flag", true));
    EXPECT_TRUE(Tools::GetBool("Missing", true));
    EXPECT_FALSE(Tools::GetBool("Missing", false));
}

TEST_F(ToolsTest, ChildrenAndNearestPoints) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Root
    children:
      - name: A
        position: [2, 0, 0]
        children:
          - {name: A1, position: [0, 0, 1]}
      - {name: Off, active: false, children: [{name: Off1}]}
      - {name: B, position: [-2, 0, 0]}
      - {name: C, position: [5, 0, 0]}
  - {name: Target}
)");
    Start().LoadScene("Main");
    Engine::Entity& root = At("/Root");
    // The walk goes depth first, so A1 follows A before B is reached. The inactive Off is left out
    // together with its child Off1.
    EXPECT_EQ(Names(Tools::GetAllChilds(root)), (std::vector<std::string>{"A", "A1", "B", "C"}));
    EXPECT_EQ(Tools::GetChilds(root.GetTransform()).size(), 4u) << "direct children, active or not";

    Engine::Transform& target = At("/Target").GetTransform();
    // The target sits at the origin, so C is 5 away while A and B are both 2 away. Listing C first
    // shows that distance decides before order does.
    std::vector<Engine::Ref<Engine::Transform>> points{
        &At("/Root/C").GetTransform(), &At("/Root/A").GetTransform(), &At("/Root/B").GetTransform()};
    EXPECT_EQ(GameCore::EngineExtensions::FindNearWith(points, target), &At("/Root/A").GetTransform())
        << "A and B tie; A comes first";
    Engine().DestroyNow(At("/Root/A"));
    // The list still holds the reference to the destroyed A. The search passes over it and takes
    // B, the nearest one left.
    EXPECT_EQ(GameCore::EngineExtensions::FindNearWith(points, target), &At("/Root/B").GetTransform());
    EXPECT_EQ(GameCore::EngineExtensions::FindNearWith({}, target), nullptr);
}

TEST_F(ToolsTest, CentresOnChildrenKeepingTheirPlaces) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Parent
    active: false
    position: [10, 0, 0]
    children:
      - {name: One, position: [1, 0, 0]}
      - {name: Two, position: [3, 2, 0]}
)");
    Start().LoadScene("Main");
    Engine::Entity& parent = At("/Parent");
    GameCore::TransformExtensions::CenterOnChildred(parent.GetTransform());
    // The children stand at (11, 0, 0) and (13, 2, 0) in the world, and their mean is (12, 1, 0).
    // One keeps its world place, so its local position has to become (-1, -1, 0).
    EXPECT_EQ(parent.GetTransform().Position(), Engine::Vector3(12, 1, 0));
    EXPECT_EQ(parent.Children()[0]->GetTransform().Position(), Engine::Vector3(11, 0, 0));
    EXPECT_EQ(parent.Children()[1]->Name(), "Two");
    EXPECT_FALSE(parent.Children()[0]->ActiveInHierarchy());
    GameCore::TransformExtensions::DestroyAllChilds(parent.GetTransform());
    Frames(1);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(ToolsTest, RenamesWithTheInstanceId) {
    Start();
    Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Wolf");
    std::string id = std::to_string(entity.InstanceId());
    // A blank name keeps the current one and appends the id. The next call passes a real name,
    // which replaces the whole text, so the id is not appended twice.
    GameCore::EngineExtensions::ReNameWithID(entity, "  ");
    EXPECT_EQ(entity.Name(), "Wolf" + id);
    GameCore::EngineExtensions::ReNameWithID(entity, "Fox");
    EXPECT_EQ(entity.Name(), "Fox" + id);
}

// The gap between 3 and 8 matters: a draw from a plain range of integers could give a value that
// is not in the enumeration.
enum class Mood { Calm = 3, Angry = 8 };

class Shape : public Engine::Asset {};
class Square : public Shape {};
class Circle : public Shape {};

TEST_F(ToolsTest, EnumerationsAndSubclassesComeFromTheTables) {
    // The static initialiser runs once per process, however often the test is repeated. Shape is
    // registered first because both subclasses look up its table entry to set their base.
    static const bool registered = [] {
        Engine::Enums::Add<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        Engine::Register<Shape>("Tests.Shape");
        Engine::Register<Square>("Tests.Square").base = Engine::TypeTable::Find(typeid(Shape));
        Engine::Register<Circle>("Tests.Circle").base = Engine::TypeTable::Find(typeid(Shape));
        return true;
    }();
    (void)registered;
    Start();
    std::set<Mood> moods;
    // With two equally likely values, 40 draws miss one of them about once in 2^39 runs.
    for (int i = 0; i < 40; ++i)
        moods.insert(Tools::RandomEnum<Mood>());
    EXPECT_EQ(moods, (std::set<Mood>{Mood::Calm, Mood::Angry}));

    namespace RE = GameCore::Utils::ReflectiveEnumerator;
    // Shape itself is not listed, and the names come in the order of registration.
    EXPECT_EQ(RE::GetNames<Shape>(), (std::vector<std::string>{"Tests.Square", "Tests.Circle"}));
    auto made = RE::GetEnumerableOfType<Shape>();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(dynamic_cast<Circle*>(made[1].get()), nullptr);
}

TEST_F(ToolsTest, ASpritesPartBecomesAPictureOfItsOwn) {
    Engine::Image picture;
    picture.width = 4;
    picture.height = 4;
    // Each pixel's red byte is its own index, row by row from the top, so a red value in the
    // cropped part tells exactly which source pixel it came from.
    for (int i = 0; i < 16; ++i)
        picture.pixels.insert(picture.pixels.end(), {static_cast<uint8_t>(i), 0, 0, 255});
    std::filesystem::create_directories(Resources() / "Interface");
    Engine::SavePng(picture, Resources() / "Interface" / "Sheet.png");
    Write("Interface/Part.yaml", "Engine.Sprite: {path: Interface/Sheet.png, rect: [1, 0, 2, 3]}\n");
    Start();
    Engine::Image part =
        Tools::GetTextureFromSprite(Engine().Assets().Load<Engine::Sprite>("Interface/Part"));
    ASSERT_EQ(part.width, 2);
    ASSERT_EQ(part.height, 3);
    // The part's top row is the picture's second row from the top, from its second column.
    EXPECT_EQ(part.pixels[0], 5);
    // The rect's y counts from the bottom, so a height of 3 covers picture rows 1 to 3. Row 2,
    // column 1 of the part is row 3, column 2 of the picture: 3 * 4 + 2 = 14.
    EXPECT_EQ(part.pixels[(2 * 2 + 1) * 4], 14);
}

TEST_F(ToolsTest, SetRectPlacesTheEdgesByTheirOffsets) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Panel
        components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [1000, 600]}}]
        children:
          - name: Inner
            components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0.2, 0.7]}}]
)");
    Start().LoadScene("Main");
    Engine::Interface::SetScreenSize({1920, 1080});
    auto& inner = *At("/Canvas/Panel/Inner").GetComponent<Engine::RectTransform>();
    // The offsets run left, top, right, bottom. In the 1000 by 600 panel the width is 1000 - 10 -
    // 30 = 960, the height is 600 - 20 - 40 = 540, and the lower edge lies at 40. The uneven pivot
    // shows that the edges do not depend on it.
    GameCore::EngineExtensions::SetRect(inner, 10, 20, 30, 40);
    Frames(1);
    const Engine::Rect rect = inner.ScreenRect();
    EXPECT_NEAR(rect.x, 10, 1e-3f);
    EXPECT_NEAR(rect.y, 40, 1e-3f);
    EXPECT_NEAR(rect.width, 960, 1e-3f);
    EXPECT_NEAR(rect.height, 540, 1e-3f);
    // A single number sets all four offsets, so 0 fills the panel.
    GameCore::EngineExtensions::SetRect(inner, 0);
    Frames(1);
    EXPECT_NEAR(inner.ScreenRect().width, 1000, 1e-3f);
}

}  // namespace
}  // namespace Tests
