/*
 * Puts the shipped alpaca into a small sunlit scene and checks it in two ways. One test draws a
 * frame and counts pixels of the expected colours; the other steps the animator by hand and
 * measures how far a foot sweeps. The fixture builds the scene once for each test, and Look is the
 * way from a camera position to a finished picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Models/Model.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shapes.h"
#include "Engine/Render/Sun.h"
#include "Engine/Values/Math.h"
#include "Tests/Support/DrawingTest.h"

namespace Tests {
namespace {

/// The shipped alpaca, drawn close up in daylight on sand. Set ALPACA_PICTURE to a file name to keep
/// the picture for a look.
class AlpacaRenderTest : public DrawingTest {
protected:
    AlpacaRenderTest() : DrawingTest(640, 480) {
        Engine::Runtime::Options options;
        options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
        _runtime = std::make_unique<Engine::Runtime>(options);
        Engine::Scene& scene = _runtime->ActiveScene();
        Engine::Entity& sun = scene.CreateEntity("Sun");
        sun.GetTransform().SetRotation(Engine::Euler(45, 210, 0));
        sun.AddComponent<Engine::Sun>();
        sun.AddComponent<Engine::Sky>();
        Engine::Entity& ground = scene.CreateEntity("Ground");
        ground.AddComponent<Engine::MeshRenderer>()->SetMesh(
            std::make_shared<const Engine::Mesh>(Engine::Shapes::Box({20, 0.1f, 20}, Engine::Palette::Sand)));
        ground.GetTransform().SetPosition({0, -0.1f, 0});
        alpaca = &scene.CreateEntity("Alpaca");
        // The entity is switched on only after its model path and controller are set, so neither
        // component is active while half configured.
        alpaca->SetActive(false);
        alpaca->AddComponent<Engine::Model>()->SetFilePath("Models/Alpaca");
        animator = alpaca->AddComponent<Engine::Animator>();
        animator->SetController(
            &_runtime->Assets().Load<Engine::AnimatorController>("Models/AlpacaAnimator"));
        alpaca->SetActive(true);
        camera = scene.CreateEntity("Camera").AddComponent<Engine::Camera>();
    }
    ~AlpacaRenderTest() override { _runtime.reset(); }

    // Places the camera, turns it towards `at`, and runs one frame before drawing so that the
    // picture is made from the updated scene. That frame also moves the runtime on by a sixtieth
    // of a second. The two points must differ, or there is no direction to look in.
    Engine::Image Look(glm::vec3 eye, glm::vec3 at) {
        camera->GetTransform().SetPosition(eye);
        camera->GetTransform().SetRotation(
            Engine::LookRotation(Engine::Normalize(at - eye), Engine::Direction::Up));
        _runtime->Frame(1.0f / 60.0f);
        renderer->Draw();
        return renderer->ReadPixels();
    }
    static void Keep(const Engine::Image& image, const std::string& name) {
        // Nothing is written unless the variable is set. Its value is a stem: "out" gives out.png
        // for the front view and out-walk.png for the walking one.
        if (const char* file = std::getenv("ALPACA_PICTURE"))
            Engine::SavePng(image, std::string(file) + name + ".png");
    }

    std::unique_ptr<Engine::Runtime> _runtime;
    // These pointers own nothing. They point into the scene of _runtime and are valid only while
    // it lives.
    Engine::Entity* alpaca = nullptr;
    Engine::Animator* animator = nullptr;
    Engine::Camera* camera = nullptr;
};

TEST_F(AlpacaRenderTest, ShowsCreamWoolAndDarkEyesFromTheFront) {
    const Engine::Image image = Look({1.6f, 1.5f, 3.2f}, {0, 1.0f, 0});
    Keep(image, "");
    int cream = 0, dark = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color c = image.At(x, y);
            // Bright but warm: blue has a lower floor than red and green and must stay below red,
            // so pure white and grey are not counted.
            if (c.r > 0.8f && c.g > 0.72f && c.b > 0.55f && c.b < c.r) ++cream;
            if (c.r < 0.12f && c.g < 0.12f && c.b < 0.12f) ++dark;
        }
    }
    // At 640 by 480 this asks for more than 307200 / 20 = 15360 pixels.
    EXPECT_GT(cream, image.width * image.height / 20) << "the wool fills a good part of the view";
    EXPECT_GT(dark, 10) << "the eyes show";
}

TEST_F(AlpacaRenderTest, FeetKeepPaceWithTheGroundWhenWalkingAndRunning) {
    // A foot on the ground sweeps back half a cycle's travel: at speed v and cycle T, v * T / 2.
    const struct {
        float speed;
        float cycle;
        const char* state;
    } gaits[] = {{1.2f, 1.0f, "Walk"}, {4.0f, 0.5f, "Run"}};
    Engine::Transform& shin = alpaca->Find("Alpaca/Hips/Spine/FrontLeftLeg/FrontLeftShin")->GetTransform();
    for (const auto& gait : gaits) {
        SCOPED_TRACE(gait.state);
        animator->SetFloat("Speed", gait.speed);
        animator->Play(gait.state);
        // Both start beyond any real position, so the first sample replaces them.
        float back = 1e9f, front = -1e9f;
        // 61 steps of a sixtieth of the cycle cover one whole cycle and a little more, so both
        // ends of the sweep are met wherever the clip begins.
        for (int step = 0; step <= 60; ++step) {
            animator->Advance(gait.cycle / 60);
            // The foot is taken as a fixed point 0.42 below the shin's origin, in the shin's own
            // space. The alpaca itself stays in place, so the range of z is the sweep of the leg
            // alone.
            const float z = shin.TransformPoint({0, -0.42f, 0}).z;
            back = std::min(back, z);
            front = std::max(front, z);
        }
        // Walk should sweep 1.2 * 1.0 / 2 = 0.6, give or take 0.12; Run 4.0 * 0.5 / 2 = 1.0, give
        // or take 0.2.
        EXPECT_NEAR(front - back, gait.speed * gait.cycle / 2, 0.2f * gait.speed * gait.cycle / 2);
    }
    // From here on nothing is checked: this poses the alpaca in mid-walk for the side picture.
    animator->SetFloat("Speed", 1.2f);
    animator->Play("Walk");
    animator->Advance(0.3f);
    Keep(Look({3.4f, 1.3f, 0.6f}, {0, 0.9f, 0}), "-walk");
}

}  // namespace
}  // namespace Tests
