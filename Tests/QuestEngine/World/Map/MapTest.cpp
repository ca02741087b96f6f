/*
 * Checks the minimap, the full map and the legend against a scene in which map positions can be
 * worked out by hand. Entities join runtime sets or variables through setter components, the maps
 * read those and take icons from a shared pool, and the tests look at the icons found under each
 * layer. Viewport coordinates times the layer's 512 units give the expected icon position. The
 * minimap starts inactive, so a test places the entities first and then switches it on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "QuestEngine/World/Map/MapLegend.h"
#include "QuestEngine/World/Map/MapPopup.h"
#include "QuestEngine/World/Map/MiniMap.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// The three kinds differ on purpose: Animals turn with their entity and have no _iconSize, Shops
// are static, and Trees stay empty in the map scene. No entity there sets Nobody, which covers a
// single target without a transform. With startCount 0 the pool has no icons ready beforehand.
const char* mapAssets = R"(
assets:
  Pool: {PoolVariable: {}}
  PoolSettings: {PoolSettingsData: {Settings: [{Key: icon, Template: $Templates/Icon, startCount: 0}]}}
  Icons: {PoolObject: {_key: icon, _pool: $Data/Map/Pool}}
  Animals: {TransformRuntimeSet: {}}
  Shops: {TransformRuntimeSet: {}}
  Trees: {TransformRuntimeSet: {}}
  Player: {TransformVariable: {}}
  Home: {TransformVariable: {}}
  Nobody: {TransformVariable: {}}
  Kinds:
    SpriteTransfomSetsRuntimeSet:
      items:
        - {_name: Animals, _set: $Data/Map/Animals, _isRotatable: true}
        - {_name: Shops, _set: $Data/Map/Shops, _static: true, _iconSize: 32}
        - {_name: Trees, _set: $Data/Map/Trees, _iconSize: 20}
)";

// A camera high above the origin looking straight down, the player under its centre, and a map
// 512 units wide.
const char* mapScene = R"(
entities:
  - name: Pool
    components:
      - GameCore.Pool: {data: $Data/Map/PoolSettings}
      - PoolVariableSetter: {variable: $Data/Map/Pool}
  - name: Eye
    position: [0, 50, 0]
    rotation: [90, 0, 0]
    components: [{Camera: {}}]
  - name: Player
    components: [{TransformVariableSetter: {variable: $Data/Map/Player}}]
  - name: Home
    components: [{TransformVariableSetter: {variable: $Data/Map/Home}}]
  - name: Deer
    components: [{TransformRuntimeSetValueSetter: {set: $Data/Map/Animals}}]
  - name: Shop
    components: [{TransformRuntimeSetValueSetter: {set: $Data/Map/Shops}}]
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Mini
        active: false
        components:
          - RectTransform: {sizeDelta: [512, 512]}
          - MiniMap:
              _palyer: $Data/Map/Player
              _mapRectTransform: /Canvas/Mini/Layer
              _singleTargetsParent: /Canvas/Mini/Singles
              _camera: /Eye
              _iconsPool: $Data/Map/Icons
              _targets: $Data/Map/Kinds
              _singleTargets: [{_transformVariable: $Data/Map/Home}, {_transformVariable: $Data/Map/Nobody}]
        children:
          - {name: Layer, components: [{RectTransform: {sizeDelta: [512, 512]}}]}
          - {name: Singles, components: [{RectTransform: {sizeDelta: [512, 512]}}]}
      - name: Full
        components:
          - RectTransform: {sizeDelta: [800, 600]}
          - ScrollRect: {content: /Canvas/Full/Map}
          - MapPopup:
              _camera: /Eye
              _mapRectTransform: /Canvas/Full/Map
              _scrolRect: /Canvas/Full
              _player: $Data/Map/Player
              _iconsPool: $Data/Map/Icons
              _targets: $Data/Map/Kinds
              _singleTargets: [{_transformVariable: $Data/Map/Home}]
        children:
          - {name: Map, components: [{RectTransform: {sizeDelta: [512, 512]}}]}
)";

class MapTest : public WorldTest {
protected:
    MapTest() {
        Write("Data/Map.yaml", mapAssets);
        // Interface icons stand hundreds of units below the world's origin: they must not take that
        // for a fall.
        Write("Templates/Icon.yaml", R"(
entity:
  name: Icon
  components:
    - RectTransform: {}
    - Image: {}
    - SpawnedObject: {_pool: $Data/Map/Pool, _minHeigthFromDespawn: -100000}
)");
    }
    /// The ground point that the map camera sees at these viewport coordinates.
    glm::vec3 Ground(glm::vec2 viewport) {
        // The point lies 50 along the ray, the camera's height above the origin. It projects back
        // to the same viewport coordinates, and the expected icon positions rest on that.
        return Get<Engine::Camera>("/Eye").ViewportPointToRay(viewport).At(50);
    }
    void Put(const std::string& path, glm::vec2 viewport) {
        At(path).GetTransform().SetPosition(Ground(viewport));
    }
    /// The active icons under a layer.
    std::vector<Engine::RectTransform*> Icons(const std::string& layer) {
        // Icons given back to the pool are switched off and may still hang under the layer, so
        // inactive and destroyed children are left out. The order is that of the children, which
        // lets the tests pick icons by index.
        std::vector<Engine::RectTransform*> icons;
        for (const auto& child : At(layer).Children())
            if (child->ActiveSelf() && !child->IsDestroyed())
                icons.push_back(child->GetComponent<Engine::RectTransform>());
        return icons;
    }
};

void ExpectAt(const Engine::RectTransform* icon, glm::vec2 expected) {
    // ASSERT_NE leaves only this helper, not the calling test; it is here so that the lines below
    // never read through a null icon.
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(glm::distance(icon->AnchoredPosition(), expected), 0, 0.01f)
        << icon->AnchoredPosition().x << ", " << icon->AnchoredPosition().y;
}

TEST_F(MapTest, TheMinimapFollowsMovingEntitiesAndKeepsFarTargetsOnItsRim) {
    Open(mapScene);
    // Everything is placed before the minimap is switched on, because a static icon keeps the
    // position it gets then.
    Put("/Player", {0.5f, 0.5f});
    Put("/Deer", {0.25f, 0.5f});
    Put("/Shop", {0.75f, 0.25f});
    Put("/Home", {0.5f + 300.0f / 512, 0.5f});  // 300 map units east of the player
    At("/Canvas/Mini").SetActive(true);

    auto icons = Icons("/Canvas/Mini/Layer");
    ASSERT_EQ(icons.size(), 2u);
    // The deer: 0.25 * 512 = 128 and 0.5 * 512 = 256. The shop below: 0.75 * 512 = 384 and 0.25 *
    // 512 = 128.
    ExpectAt(icons[0], {128, 256});
    ExpectAt(icons[1], {384, 128});
    // Anchored to the lower left corner, so that the anchored position counts from there like
    // viewport coordinates do.
    EXPECT_EQ(icons[0]->AnchorMin(), glm::vec2(0, 0));
    ASSERT_EQ(Icons("/Canvas/Mini/Singles").size(), 1u) << "a target held by nobody gets no icon";
    EXPECT_TRUE(Icons("/Canvas/Mini/Singles")[0]->Name().ends_with("Home"));

    // Both entities move to the same point, but only the deer's icon follows; the shop's kind is
    // static.
    Put("/Deer", {0.5f, 0.75f});
    Put("/Shop", {0.5f, 0.75f});
    Frames(1);
    ExpectAt(icons[0], {256, 384});
    ExpectAt(icons[1], {384, 128});
    // Home is 300 units east of the player, but its icon is held at 120 from the centre in the
    // same direction: 256 + 120 = 376.
    ExpectAt(Icons("/Canvas/Mini/Singles")[0], {376, 256});
    auto& layer = Get<Engine::RectTransform>("/Canvas/Mini/Layer");
    EXPECT_NEAR(glm::distance(layer.Pivot(), glm::vec2(0.5f, 0.5f)), 0, 1e-4f);

    // An entity joining later gets an icon; one leaving gives it back.
    Engine::Entity& fawn = Engine().ActiveScene().CreateEntity("Fawn");
    fawn.GetTransform().SetPosition(Ground({0.25f, 0.25f}));
    // The fawn has no setter component, so it is added to the set by hand; the map has to react to
    // the set's change without a new frame.
    Asset<GameCore::TransformRuntimeSet>("Data/Map/Animals").Add(&fawn.GetTransform());
    ASSERT_EQ(Icons("/Canvas/Mini/Layer").size(), 3u);
    ExpectAt(Icons("/Canvas/Mini/Layer")[2], {128, 128});
    Asset<GameCore::TransformRuntimeSet>("Data/Map/Animals").Remove(&At("/Deer").GetTransform());
    EXPECT_FALSE(icons[0]->GetEntity().ActiveSelf());
    EXPECT_EQ(Icons("/Canvas/Mini/Layer").size(), 2u);

    // Off, it gives its icons back; on again, it shows the sets as they are now.
    At("/Canvas/Mini").SetActive(false);
    // Changed while the minimap is off. The deer left earlier and the shop leaves now, so only the
    // fawn's icon may come back.
    Asset<GameCore::TransformRuntimeSet>("Data/Map/Shops").Remove(&At("/Shop").GetTransform());
    At("/Canvas/Mini").SetActive(true);
    ASSERT_EQ(Icons("/Canvas/Mini/Layer").size(), 1u);
    ExpectAt(Icons("/Canvas/Mini/Layer")[0], {128, 128});
}

TEST_F(MapTest, TheFullMapPlacesIconsOnEachOpeningAndGivesThemAllBackOnClosing) {
    Open(mapScene);
    Put("/Player", {0.25f, 0.75f});
    // The shop is not placed in this test and stays at the origin; only its icon's presence is
    // counted.
    Put("/Deer", {0.25f, 0.5f});
    At("/Deer").GetTransform().SetRotation(Engine::Euler(0, 90, 0));
    Put("/Home", {0.5f, 0.5f});
    auto& map = Get<QuestEngine::MapPopup>("/Canvas/Full");
    map.Open();
    auto icons = Icons("/Canvas/Full/Map");
    ASSERT_EQ(icons.size(), 3u) << "home first, then the deer and the shop";
    ExpectAt(icons[0], {256, 256});
    ExpectAt(icons[1], {128, 256});
    // A turn of 90 degrees about the vertical makes the deer face the world's +x, which is right
    // on this map, so the icon's up direction has to point right.
    const glm::vec3 up = icons[1]->GetTransform().Rotation() * glm::vec3(0, 1, 0);
    EXPECT_NEAR(glm::distance(up, glm::vec3(1, 0, 0)), 0, 1e-4f) << "the deer's icon turns with it";
    auto& content = Get<Engine::RectTransform>("/Canvas/Full/Map");
    // The pivot is the player's own viewport point, (0.25, 0.75), while the content's anchored
    // position is (256, 256).
    EXPECT_NEAR(glm::distance(content.Pivot(), glm::vec2(0.25f, 0.75f)), 0, 1e-4f);
    ExpectAt(&content, {256, 256});

    // Opening again without closing adds a second round of three icons to the first; closing then
    // has to give back all six.
    map.Open();
    EXPECT_EQ(Icons("/Canvas/Full/Map").size(), 6u);
    map.Close();
    EXPECT_TRUE(Icons("/Canvas/Full/Map").empty());

    At("/Home").SetActive(false);  // the variable lets go of it
    {
        // The guard covers just this opening, where the missing home is reported. The other two
        // icons, deer and shop, are still made.
        ExpectLogError error("argument 'Transform worldTarget' in MapPopup.InitializeIcon is null");
        map.Open();
    }
    EXPECT_EQ(Icons("/Canvas/Full/Map").size(), 2u);
}

TEST_F(MapTest, TheLegendHasARowPerKindInSetOrder) {
    Write("Templates/Row.yaml", R"(
entity:
  name: Row
  components:
    - RectTransform: {}
    - LegendItem: {_icon: Icon, _name: Name}
  children:
    - {name: Icon, components: [{RectTransform: {}}, {Image: {}}]}
    - {name: Name, components: [{RectTransform: {}}, {Label: {}}]}
)");
    // The legend fills itself while the scene opens, so the row template has to be written before
    // this call.
    Open(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Content
        components: [{RectTransform: {}}]
        children:
          - name: Legend
            components:
              - RectTransform: {sizeDelta: [300, 180]}
              - MapLegend: {_legendItems: $Data/Map/Kinds, _templateLegendItem: $Templates/Row, _content: /Canvas/Content}
)");
    std::vector<std::string> names;
    std::vector<float> sizes;
    // The rows are the legend's only children, in the order of the items in Kinds. Each icon's
    // width is taken from its SizeDelta.
    for (const auto& row : At("/Canvas/Content/Legend").Children()) {
        names.push_back(row->Find("Name")->GetComponent<Engine::Label>()->Text());
        sizes.push_back(row->Find("Icon")->GetComponent<Engine::RectTransform>()->SizeDelta().x);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Animals", "Shops", "Trees"}));
    // Animals names no _iconSize in its asset and gets 64; the other two use the sizes given
    // there.
    EXPECT_EQ(sizes, (std::vector<float>{64, 32, 20}));
    // The content takes over the legend's size of 300 by 180; it is read after three frames.
    Frames(3);
    EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/Content").SizeDelta(), glm::vec2(300, 180));
}

}  // namespace
}  // namespace Tests
