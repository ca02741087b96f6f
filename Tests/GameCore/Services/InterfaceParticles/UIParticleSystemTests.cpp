/*
 * Tests a particle emitter for the interface, which takes its particles from a pool of UI images
 * built ahead as its children. Each test writes the emitter's settings into a small scene, runs
 * frames of a sixtieth of a second and looks at which pool entries are active, since an active
 * entity is a particle in flight. They cover the rate of emission, motion and curves, the end of a
 * run without looping, disabling and playing again, and settings out of range. The last two check
 * the errors for malformed curves and the colour gradient by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Image.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "GameCore/Services/InterfaceParticles/UIParticleSystem.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class UIParticleSystemTest : public InterfaceTest {
protected:
    /// An emitter at /Canvas/Sparks with these settings (a YAML map's inside).
    UIParticleSystem& Load(const std::string& settings) {
        StartScene(R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Sparks
        components:
          - RectTransform: {}
          - UIParticleSystem: {)" +
                   settings + "}\n");
        return Get<UIParticleSystem>("/Canvas/Sparks");
    }
    // Resting particles stay in the pool as inactive entities, so the size of the pool says
    // nothing about how many are in flight.
    int Flying(const UIParticleSystem& system) {
        int flying = 0;
        for (const auto& particle : system.ParticlePool())
            flying += particle->GetEntity().ActiveSelf() ? 1 : 0;
        return flying;
    }
};

TEST_F(UIParticleSystemTest, TheDefaultsEmitTenASecondFromAPoolOfFiftySix) {
    Write("Interface/Spark.yaml", "Sprite: {path: Interface/Spark.png}\n");
    // Two by two pixels of four bytes make the 16 bytes, all 255 for opaque white.
    Engine::SavePng(Engine::Image{2, 2, std::vector<uint8_t>(16, 255)},
                    Resources() / "Interface" / "Spark.png");
    auto& system = Load("Particle: $Interface/Spark");  // one frame has run
    ASSERT_EQ(system.ParticlePool().size(), 56u);
    const Engine::UIImage& spark = *system.ParticlePool()[0];
    EXPECT_EQ(spark.GetSprite(), &Engine().Assets().Load<Engine::Sprite>("Interface/Spark"));
    EXPECT_EQ(spark.GetEntity().GetComponent<Engine::RectTransform>()->SizeDelta(), Engine::Vector2(100, 100))
        << "a new element's size, not the picture's";
    EXPECT_FALSE(spark.RaycastTarget()) << "taps go to what lies beneath";
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(At("/Canvas/Sparks").Children().size(), 56u);
    EXPECT_EQ(At("/Canvas/Sparks/Particle_55").GetComponent<Engine::UIImage>(),
              system.ParticlePool()[55].Get());
    EXPECT_FALSE(At("/Canvas/Sparks/Particle_0").ActiveSelf());

    // Starts at one for the frame that ran while loading.
    int frames = 1;
    while (Flying(system) == 0 && frames < 20) {
        Frames(1);
        ++frames;
    }
    // Six frames of a sixtieth make just 0.1 seconds, so rounding decides whether the sixth or the
    // seventh is the first to go beyond it.
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 7) << "the first leaves once more than a tenth of a second has passed";
    EXPECT_TRUE(system.ParticlePool()[54]->GetEntity().ActiveSelf())
        << "walked from the end, one before the last";
    // Fills up one second in all, which at ten a second gives ten particles, give or take one at
    // the edges.
    Frames(60 - frames);
    EXPECT_NEAR(Flying(system), 10, 1);
    EXPECT_EQ(At("/Canvas/Sparks").Children().size(), 56u) << "playing makes no entity";
}

TEST_F(UIParticleSystemTest, ALongFrameEmitsSeveralAndAStoppedClockEmitsNone) {
    auto& system = Load("PlayOnAwake: false, EmissionsPerSecond: 10, Gravity: 0");
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(system.ParticlePool().size(), 56u) << "built when enabled";
    system.Play();
    // At ten a second one is due every 0.1 seconds, so 0.35 holds three and leaves 0.05 over.
    Engine().Frame(0.35f);
    EXPECT_EQ(Flying(system), 3);

    Engine::Time::SetTimeScale(0);
    // Two seconds of frames, enough for twenty more particles if the clock were running.
    Frames(120);
    EXPECT_EQ(Flying(system), 3) << "nothing leaves and nothing ages";
}

TEST_F(UIParticleSystemTest, AParticleFliesItsDirectionAndChangesByTheCurves) {
    auto& system = Load(R"(
            PlayOnAwake: false, EmissionsPerSecond: 30, EmissionDirection: [2, 0], EmissionAngle: 0,
            Speed: 5, Gravity: 0, Lifetime: 1, Rotation: 90,
            SizeOverLifetime: [[0, 0], [1, 2]],
            SpeedOverLifetime: [[0, 1], [1, 1]],
            ColorOverLifetime: {keys: [{time: 0, color: [1, 0, 0, 1]}, {time: 1, color: [0, 0, 1, 0]}]})");
    system.Play();
    // Thirty a second means one every two frames, so a single particle is active when the loop
    // below looks for it.
    Frames(2);  // the first leaves in the second frame
    Engine::UIImage* first = nullptr;
    for (const auto& particle : system.ParticlePool())
        if (particle->GetEntity().ActiveSelf()) first = particle.Get();
    ASSERT_NE(first, nullptr);
    Engine::Transform& transform = first->GetEntity().GetTransform();
    const glm::vec3 start = transform.Position();
    Frames(30);
    const glm::vec3 moved = transform.Position() - start;
    // Thirty frames at 5 make 150. The direction [2, 0] counts by its heading alone; its length
    // would have doubled this to 300.
    EXPECT_NEAR(moved.x, 150, 0.01f) << "5 a frame, whatever the frame's length";
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_NEAR(transform.LocalScale().x, 1, 0.05f) << "half way up its size curve";
    EXPECT_NEAR(first->GetColor().b, 0.5f, 0.05f);
    // The particle also turned in the frame it left in, hence 31 frames: 31 / 60 of 90 degrees is
    // 46.5.
    EXPECT_NEAR(glm::degrees(glm::angle(transform.LocalRotation())), 46.5f, 0.1f)
        << "90 a second for 31 frames";
    // With the 30 frames before, this makes 61, just over the lifetime of one second.
    Frames(31);
    EXPECT_FALSE(first->GetEntity().ActiveSelf()) << "back in the pool at the end of its life";
}

TEST_F(UIParticleSystemTest, WithoutLoopingItStopsEmittingAndTheFlightsFinish) {
    auto& system = Load("Looping: false, Duration: 2, Lifetime: 1");
    // With the frame run while loading this makes 120, two seconds, which is the very edge of the
    // duration; the two frames after it go past the end.
    Frames(119);
    EXPECT_TRUE(system.IsPlaying());
    Frames(2);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_GT(system.Playtime(), 1.99f);
    EXPECT_GT(Flying(system), 0) << "those in flight go on";
    // One frame more than the lifetime of a second, so even the last particle emitted has landed.
    Frames(61);
    EXPECT_EQ(Flying(system), 0);
}

TEST_F(UIParticleSystemTest, DisablingRemovesEveryParticleAndTheNextPlayBuildsAFreshPool) {
    auto& system = Load("Lifetime: 2");
    Frames(30);
    EXPECT_GT(Flying(system), 0);
    At("/Canvas/Sparks").SetActive(false);
    // The pool is emptied at once, while the child entities are looked at after the next frame,
    // when their destruction has taken effect.
    EXPECT_TRUE(system.ParticlePool().empty());
    Frames(1);
    EXPECT_TRUE(At("/Canvas/Sparks").Children().empty()) << "destroyed, not just hidden";
    EXPECT_TRUE(system.IsPlaying()) << "the flag stays as it was";

    At("/Canvas/Sparks").SetActive(true);
    // The size follows the settings: a lifetime of 2 gives 23 where the defaults give 56.
    EXPECT_EQ(system.ParticlePool().size(), 23u);
    Frames(30);
    EXPECT_EQ(Flying(system), 0) << "nothing emits until it is played again";
    system.Play();
    Frames(30);
    EXPECT_GT(Flying(system), 0);
}

TEST_F(UIParticleSystemTest, SettingsThatAreNoRateOrLifeEmitNothingAndKeepAPool) {
    for (const char* settings :
         {"EmissionsPerSecond: 0", "EmissionsPerSecond: -5", "Lifetime: -1", "Lifetime: 1e30"}) {
        auto& system = Load(settings);
        Frames(30);
        EXPECT_GE(system.ParticlePool().size(), 1u) << settings;
        EXPECT_LE(system.ParticlePool().size(), static_cast<size_t>(UIParticleSystem::MaxPool)) << settings;
        // The rate cases must emit nothing. The lifetime cases are held to the bounds of the pool
        // alone, from one particle up to MaxPool.
        if (std::string(settings).starts_with("Emissions")) {
            EXPECT_EQ(Flying(system), 0) << settings;
        }
    }
    // Code can hand it what data cannot.
    auto& system = Load("PlayOnAwake: false");
    // NaN makes every ordered comparison false, so it can slip through a plain range check. The
    // pool must still come out at its least size of one.
    system.Lifetime = std::numeric_limits<float>::quiet_NaN();
    system.EmissionsPerSecond = std::numeric_limits<float>::quiet_NaN();
    system.Reset();
    EXPECT_EQ(system.PoolSize(), 1);
    system.Play();
    Frames(30);
    EXPECT_EQ(Flying(system), 0);
}

TEST_F(UIParticleSystemTest, ACurveKeyThatIsNoPairOrFourNumbersIsAFaultOfTheFile) {
    Write("Scenes/Ui.yaml", R"(
entities:
  - name: Sparks
    components:
      - UIParticleSystem: {SizeOverLifetime: [[0, 1], [0.5], 3], SpeedOverLifetime: 2}
)");
    Start();
    try {
        Engine().LoadScene("Ui");
        FAIL() << "loaded";
    } catch (const Engine::DataError& e) {
        const std::string what = e.what();
        // Loading goes on after the first fault, so one exception carries the messages for both
        // fields, three lines in all.
        EXPECT_EQ(std::count(what.begin(), what.end(), '\n'), 2) << what;
        EXPECT_NE(what.find("Ui.yaml:5: expected a key as [time, value]"), std::string::npos) << what;
        EXPECT_NE(what.find("expected a curve as a list of keys"), std::string::npos) << what;
    }
}

TEST(ColorGradientTest, BlendsBetweenItsKeysInTimeOrderAndHoldsBeyondThem) {
    GameCore::ColorGradient gradient;
    EXPECT_EQ(gradient.Evaluate(0.5f), Engine::Color::White) << "no keys";
    // The keys stand at times 1, 0 and 0.5, so blending between neighbours works only if they are
    // taken by time and not as listed.
    gradient.keys = {{1, {0, 0, 1, 0}}, {0, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}};  // out of order
    struct Case {
        float t;
        Engine::Color expected;
    };
    // At 0.25 the colour is half way from red at 0 to green at 0.5. At 0.75 it is half way from
    // green to blue, and alpha blends along from 1 to 0, giving 0.5. Times -1 and 2 lie beyond the
    // keys and take the first and the last colour.
    for (const Case c : {Case{-1, {1, 0, 0, 1}}, Case{0.25f, {0.5f, 0.5f, 0, 1}}, Case{0.5f, {0, 1, 0, 1}},
                         Case{0.75f, {0, 0.5f, 0.5f, 0.5f}}, Case{2, {0, 0, 1, 0}}}) {
        const Engine::Color got = gradient.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
}

}  // namespace
}  // namespace Tests
