/*
 * Runs trail and particle components loaded from small scenes and checks how many points or
 * particles are alive after a known number of frames. Time moves only through Frames, so each
 * expected count follows from frames / 60 seconds. Load writes the scene, starts the engine and
 * sets `entity`, so it has to come before a test moves the entity or steps a frame. Counts that
 * hang on how frame times add up get a tolerance of one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

/// Trails and particles as data writes them, run frame by frame (1/60 s) without drawing.
class EffectsTest : public EngineTest {
protected:
    // The text is pasted in after a list dash, so the further lines of a longer component must
    // bring their own indentation, deeper than the component's name.
    template <class T>
    T& Load(const std::string& component) {
        Write("Scenes/Main.yaml",
              "entities:\n  - name: Effect\n    components:\n      - " + component + "\n");
        Start().LoadScene("Main");
        entity = Engine().ActiveScene().Find("/Effect");
        return *entity->GetComponent<T>();
    }
    Engine::Entity* entity = nullptr;
};

TEST_F(EffectsTest, ATrailFollowsItsEntityAndForgetsPointsOlderThanItsTime) {
    auto& trail = Load<Engine::TrailRenderer>("TrailRenderer: {time: 0.25, minVertexDistance: 0.5}");
    // One unit a frame is over the minimum distance of 0.5, so each step is long enough to lay a
    // point.
    for (int frame = 1; frame <= 40; ++frame) {
        entity->GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
        Frames(1);
    }
    // A point a frame for the last quarter second, oldest first, the newest where the entity is.
    EXPECT_NEAR(trail.PositionCount(), 15, 1);
    const std::vector<glm::vec3> points = trail.GetPositions();
    ASSERT_EQ(static_cast<int>(points.size()), trail.PositionCount());
    EXPECT_EQ(points.back(), glm::vec3(40, 0, 0));
    // The points lie one unit apart, so with 15 of them the oldest is at 40 - 14 = 26.
    EXPECT_NEAR(points.front().x, 40.0f - static_cast<float>(points.size() - 1), 1e-4f);
    EXPECT_THROW(trail.GetPosition(trail.PositionCount()), std::out_of_range);

    // Small steps below the minimum distance lay no point.
    entity->GetTransform().SetPosition({40.2f, 0, 0});
    Frames(1);
    EXPECT_EQ(trail.GetPositions().back(), glm::vec3(40, 0, 0));

    // 20 frames are 0.33 s, longer than the 0.25 s a point lives.
    Frames(20);  // standing still: every point outlives the trail's time
    EXPECT_EQ(trail.PositionCount(), 0);

    trail.SetEmitting(false);
    // A move far beyond the minimum distance, so only the emitting switch can keep the count at
    // zero.
    entity->GetTransform().SetPosition({50, 0, 0});
    Frames(1);
    EXPECT_EQ(trail.PositionCount(), 0) << "a trail that does not emit lays nothing";
    trail.SetEmitting(true);
    Frames(1);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(EffectsTest, ParticlesComeAtTheRateAndDieAtTheirLifetime) {
    auto& particles = Load<Engine::ParticleSystem>(
        "ParticleSystem: {emissionRate: 30, startLifetime: [1, 1], startSpeed: [2, 3], gravity: 1}");
    EXPECT_TRUE(particles.IsPlaying());
    Frames(30);
    EXPECT_NEAR(particles.ParticleCount(), 15, 1) << "half a second at 30 a second";
    // 90 frames in all have emitted about 45 particles; the 15 from the first half second are over
    // a second old and gone.
    Frames(60);
    EXPECT_NEAR(particles.ParticleCount(), 30, 1) << "a second's worth: the first have died";
    for (const auto& p : particles.Particles())
        EXPECT_LT(p.age, p.lifetime);

    particles.Stop();
    // One frame more than the lifetime, so the particles emitted just before the stop are gone
    // too.
    Frames(61);
    EXPECT_EQ(particles.ParticleCount(), 0) << "after a stop the last ones live out their second";
}

TEST_F(EffectsTest, ParticlesKeepToTheirMaximumAndBurstsAndEmitsCount) {
    auto& particles = Load<Engine::ParticleSystem>(R"(ParticleSystem:
          emissionRate: 0
          duration: 1
          looping: false
          bursts: [{time: 0, count: 4}, {time: 0.5, count: 3}]
          startLifetime: [5, 5]
          maxParticles: 10
          shape: Sphere
          simulationSpace: World)");
    EXPECT_EQ(particles.ParticleCount(), 4) << "the burst at 0 goes when it starts to play";
    // One frame past the half second, so the second burst is surely due: 4 + 3 = 7, and none dies
    // within its 5 s.
    Frames(31);
    EXPECT_EQ(particles.ParticleCount(), 7);
    Frames(30);
    EXPECT_FALSE(particles.IsPlaying()) << "a cycle that does not loop ends";
    // Seven are still alive, so only three of the hundred find room.
    particles.Emit(100);
    EXPECT_EQ(particles.ParticleCount(), 10) << "never more than the maximum";
    particles.Clear();
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(EffectsTest, FramesOfTrailsAndParticlesAllocateNothing) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Trail
    components: [{TrailRenderer: {time: 0.5}}]
  - name: Sparks
    components: [{ParticleSystem: {emissionRate: 200, startLifetime: [0.5, 1], maxParticles: 150}}]
)");
    Start().LoadScene("Main");
    Engine::Transform& mover = Engine().ActiveScene().Find("/Trail")->GetTransform();
    // The trail's entity keeps moving and jumps back to 0 every 50 frames, so points are laid and
    // dropped throughout the run.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            mover.SetPosition({static_cast<float>(i % 50), 0, 0});
            Frames(1);
        }
    };
    // Two seconds outlast both the trail's 0.5 s and the longest particle life of 1 s, so old
    // points and particles are already being replaced when counting starts.
    run(120);  // storage reaches its size
    AllocationCounter counter;
    run(60);
    EXPECT_EQ(counter.Count(), 0u);
}

}  // namespace
}  // namespace Tests
