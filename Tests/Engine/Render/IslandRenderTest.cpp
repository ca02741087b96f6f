#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Entity.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/Shapes.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"
#include "Tests/Support/DrawingTest.h"

namespace Tests {
namespace {

float brightness(const Engine::Color& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

/// The shipped island scene, drawn offscreen and judged by what a fault would break.
class IslandRenderTest : public DrawingTest {
protected:
    IslandRenderTest() {
        Engine::Runtime::Options options;
        options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
        _runtime = std::make_unique<Engine::Runtime>(options);
        _runtime->LoadScene("Game");
        _runtime->Frame(1.0f / 60.0f);  // the first frame builds the trees
        terrain = _runtime->ActiveScene().Find("/Island")->GetComponent<Engine::Terrain>();
        camera = _runtime->ActiveScene().Find("/CameraRig/Pivot/Boom/Lens")->GetComponent<Engine::Camera>();
        // The whole island from the south, whatever the opening shot of the game is.
        camera->GetTransform().SetPosition({-20, 95, -235});
        camera->GetTransform().SetRotation(Engine::Euler(22, 4, 0));
    }
    ~IslandRenderTest() override { _runtime.reset(); }

    Engine::Image Draw() {
        renderer->Draw();
        return renderer->ReadPixels();
    }
    /// The pixel where a world point appears; screen points count from the bottom, images from the top.
    Engine::Color PixelAt(const Engine::Image& image, glm::vec3 world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0) << "the point is behind the camera";
        return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    }
    glm::vec3 Ground(float x, float z) const { return {x, terrain->SampleHeight(x, z), z}; }

    std::unique_ptr<Engine::Runtime> _runtime;
    Engine::Terrain* terrain = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(IslandRenderTest, SkyAboveGroundInTheMiddleAndSeaAroundTheIsland) {
    const Engine::Image image = Draw();
    for (int x : {5, image.width / 2, image.width - 5}) {
        const Engine::Color sky = image.At(x, 2);
        EXPECT_GT(sky.b, 0.75f) << "sky at column " << x;
        EXPECT_GT(sky.b, sky.r) << "sky at column " << x;
    }
    // Sand and grass both have less blue than red or green; the sea has more.
    const Engine::Color ground = image.At(image.width / 2, image.height * 7 / 10);
    EXPECT_LT(ground.b, ground.g);
    EXPECT_LT(ground.b, ground.r * 0.9f);
    const Engine::Color sea = PixelAt(image, {-175, 0, -30});
    EXPECT_GT(sea.b, sea.r + 0.3f);
    EXPECT_GT(sea.b, sea.g);
    EXPECT_GT(renderer->LastFrame().triangles, 15000) << "the island and the woods are drawn";
    EXPECT_LT(renderer->LastFrame().triangles, 70000) << "within the budget of the software renderer";
}

/// How many pixels of the box differ clearly between two pictures of one view.
int changedPixels(const Engine::Image& a, const Engine::Image& b, Engine::Rect box) {
    int changed = 0;
    for (int y = std::max(0, static_cast<int>(box.y));
         y < std::min(a.height, static_cast<int>(box.y + box.height)); ++y) {
        for (int x = std::max(0, static_cast<int>(box.x));
             x < std::min(a.width, static_cast<int>(box.x + box.width)); ++x) {
            const Engine::Color p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f) ++changed;
        }
    }
    return changed;
}

TEST_F(IslandRenderTest, TheOpeningViewShowsSkyGroundTheAlpacaAndTheInterface) {
    // Back to the game's own camera behind the alpaca.
    camera->GetTransform().SetLocalPosition({0, 0, 0});
    camera->GetTransform().SetLocalRotation(Engine::QuaternionIdentity());
    for (int i = 0; i < 30; ++i)
        _runtime->Frame(1.0f / 60.0f);
    const Engine::Image image = Draw();
    const Engine::Color sky = image.At(image.width / 2, 3);
    EXPECT_GT(sky.b, sky.r) << "sky above";
    const Engine::Color ground = image.At(image.width * 4 / 5, image.height * 6 / 10);
    EXPECT_LT(ground.b, ground.g) << "ground below";

    // The alpaca: what its place shows changes when it is taken away.
    Engine::Entity& alpaca = *_runtime->ActiveScene().Find("/Alpaca");
    const glm::vec3 body =
        camera->WorldToScreenPoint(alpaca.GetTransform().Position() + glm::vec3(0, 0.9f, 0));
    ASSERT_GT(body.z, 0);
    const Engine::Rect around{body.x - 40, image.height - body.y - 40, 80, 80};
    alpaca.SetActive(false);
    const Engine::Image without = Draw();
    alpaca.SetActive(true);
    EXPECT_GT(changedPixels(image, without, around), 600) << "the alpaca is drawn where it stands";

    // A label of the interface: its letters are drawn over the panel.
    Engine::Entity& text = *_runtime->ActiveScene().Find("/Controls/Hint/Text");
    const Engine::Rect line = text.GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Rect inImage{line.x, image.height - line.y - line.height, line.width, line.height};
    text.SetActive(false);
    const Engine::Image unlabelled = Draw();
    text.SetActive(true);
    EXPECT_GT(changedPixels(image, unlabelled, inImage), 300) << "the hint's letters are drawn";
}

TEST_F(IslandRenderTest, TheSecondIslandShowsAcrossTheSeaWithItsOwnShore) {
    const Engine::Terrain* far = _runtime->ActiveScene().Find("/FarIsland")->GetComponent<Engine::Terrain>();
    const glm::vec3 centre = far->Position() + glm::vec3(far->Size() * 0.5f, 0, far->Size() * 0.5f);
    EXPECT_GT(Engine::Distance(centre, glm::vec3(0)), 350) << "well apart from the home island";
    // From the home island's south-eastern shore, looking at it.
    const glm::vec3 eye{75, 4, -75};
    camera->GetTransform().SetPosition(eye);
    camera->GetTransform().SetRotation(
        Engine::LookRotation(Engine::Normalize(centre - eye), Engine::Direction::Up));
    const Engine::Image image = Draw();
    if (const char* file = std::getenv("ALPACA_PICTURE"))
        Engine::SavePng(image, std::string(file) + "second-island.png");
    const Engine::Color land = PixelAt(image, {centre.x, far->SampleHeight(centre.x, centre.z), centre.z});
    EXPECT_LT(land.b, land.g) << "grass, not sea, in the middle of the second island";
    // From above the sea near it, on the side away from its harbour: its shallows are lighter than
    // the open sea around it.
    const glm::vec3 above = centre + glm::vec3(100, 70, 100);
    camera->GetTransform().SetPosition(above);
    camera->GetTransform().SetRotation(
        Engine::LookRotation(Engine::Normalize(centre - above), Engine::Direction::Up));
    const Engine::Image near = Draw();
    if (const char* file = std::getenv("ALPACA_PICTURE"))
        Engine::SavePng(near, std::string(file) + "second-island-near.png");
    const glm::vec3 toEye = Engine::Normalize(glm::vec3(above.x - centre.x, 0, above.z - centre.z));
    glm::vec3 shallow{0};
    for (float d = 0; d < 100; d += 0.5f) {
        const glm::vec3 p = centre + toEye * d;
        const float depth = -far->SampleHeight(p.x, p.z);
        if (depth > 0.8f && depth < 1.5f) shallow = p;
    }
    ASSERT_NE(shallow, glm::vec3(0));
    // The open sea as far from the camera, so haze cannot make it the darker.
    const glm::vec3 open =
        centre + glm::vec3(toEye.z, 0, -toEye.x) * Engine::Distance(shallow, centre) * 1.6f;
    const Engine::Color light = PixelAt(near, {shallow.x, 0, shallow.z}),
                        deep = PixelAt(near, {open.x, 0, open.z});
    EXPECT_GT(light.g, deep.g + 0.08f) << "turquoise shallows at its beach";
}

TEST_F(IslandRenderTest, AFloatingSlabShadowsTheMeadowBesideIt) {
    // A flat meadow with no scenery nearby, so only the slab can shade it.
    std::vector<glm::vec3> scenery;
    for (const char* group : {"/Pines", "/Orchard", "/Rocks"})
        for (const auto& child : _runtime->ActiveScene().Find(group)->Children())
            scenery.push_back(child->GetTransform().Position());
    std::optional<glm::vec3> meadow;
    for (float x = -120; x <= 120 && !meadow; x += 4) {
        for (float z = -120; z <= 120 && !meadow; z += 4) {
            const glm::vec3 p = Ground(x, z);
            bool clear = p.y > 3 && terrain->SampleNormal(x, z).y > 0.97f;
            for (glm::vec3 s : scenery)
                clear = clear && Engine::Distance(glm::vec2(s.x, s.z), glm::vec2(x, z)) > 16;
            if (clear) meadow = p;
        }
    }
    ASSERT_TRUE(meadow) << "the island has an open meadow";

    Engine::Entity& slab = _runtime->ActiveScene().CreateEntity("Slab");
    slab.GetTransform().SetPosition(*meadow + glm::vec3(0, 6, 0));
    slab.AddComponent<Engine::MeshRenderer>()->SetMesh(
        std::make_shared<const Engine::Mesh>(Engine::Shapes::Box({8, 1, 8}, Engine::Color::White)));
    // Look straight down on it, so the shadow beside it is in view.
    camera->GetTransform().SetPosition(*meadow + glm::vec3(0, 60, 0));
    camera->GetTransform().SetRotation(Engine::Euler(90, 0, 0));

    const glm::vec3 sun = _runtime->ActiveScene().Find("/Sun")->GetComponent<Engine::Sun>()->Direction();
    const glm::vec2 along = Engine::Normalize(glm::vec2(sun.x, sun.z)), across(along.y, -along.x);
    glm::vec3 shadow;
    ASSERT_TRUE(terrain->Raycast({*meadow + glm::vec3(0, 6.5f, 0), sun}, 100, shadow));
    const glm::vec2 shaded = glm::vec2(shadow.x, shadow.z) + along * 2.5f;
    const glm::vec2 lit = glm::vec2(shadow.x, shadow.z) + across * 10.0f;

    const Engine::Image image = Draw();
    const float dark = brightness(PixelAt(image, Ground(shaded.x, shaded.y)));
    const float bright = brightness(PixelAt(image, Ground(lit.x, lit.y)));
    EXPECT_LT(dark, bright * 0.8f) << "shadow " << dark << " against lit ground " << bright;
}

TEST_F(IslandRenderTest, TheSkinnedAlpacaIsOutlinedInItsPose) {
    Engine::Entity& alpaca = *_runtime->ActiveScene().Find("/Alpaca");
    _runtime->Frame(1.0f / 60.0f);
    const glm::vec3 centre = alpaca.GetTransform().Position();
    camera->GetTransform().SetPosition(centre + glm::vec3(-1.5f, 1.6f, -3));
    camera->GetTransform().SetRotation(Engine::LookRotation(
        Engine::Normalize(centre + glm::vec3(0, 1.2f, 0) - camera->GetTransform().Position()),
        Engine::Direction::Up));
    // The default band is a warm yellow that neither the wool, the sand nor the grass has; the
    // interface's golden icons have it, so what counts is what the outline adds.
    auto banded = [](const Engine::Image& image) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Engine::Color c = image.At(x, y);
                n += c.r > 0.9f && c.g > 0.7f && c.g < 0.95f && c.b < 0.4f;
            }
        return n;
    };
    const int without = banded(Draw());
    auto* outline = alpaca.AddComponent<Engine::Outline>();
    const Engine::Image on = Draw();
    if (const char* file = std::getenv("ALPACA_PICTURE"))
        Engine::SavePng(on, std::string(file) + "outlined.png");
    EXPECT_GT(banded(on), without + 300) << "a band around the alpaca";
    outline->SetEnabled(false);
    EXPECT_EQ(banded(Draw()), without);
}

}  // namespace
}  // namespace Tests
