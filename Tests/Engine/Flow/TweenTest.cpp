/*
 * Runs tweens and sequences for an exact number of frames and checks the values they write, the
 * callbacks they make and whether their handles are still active. A frame is 1/60 s, so a
 * one-second tween is halfway after 30 frames and done after 60. Setters and callbacks mostly
 * capture a test's locals by reference, and tests that loop over cases start the engine before
 * each case and stop it while those locals are alive. The tests go from single values and clocks
 * to sequences, killing, lost targets, failures, and tweens of transforms and of the sun.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Transform.h"
#include "Engine/Flow/Flow.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Render/LightTweens.h"
#include "Engine/Render/Sun.h"
#include "Engine/Runtime/Time.h"
#include "Tests/Engine/Flow/FlowFixture.h"

namespace Tests {
namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tweens::Value;
using Strings = std::vector<std::string>;

class TweenTest : public FlowTest {};

TEST_F(TweenTest, ValuesFollowTheEaseAndTheLoops) {
    struct Case {
        const char* name;
        Ease ease;
        int loops;
        LoopType type;
        int frames;
        float value;
        bool completed;
    };
    // Values run from 0 to 10 in 60 frames. Out quad at the middle: 1 - 0.5 * 0.5 = 0.75, so 7.5.
    // In-out quad at a quarter: 2 * 0.25 * 0.25 = 0.125, so 1.25. Yoyo after 75 frames is a
    // quarter of the way back, at 7.5. Incremental after 150 is halfway through its third loop:
    // two full loops give 20, plus 5 is 25. Endless after 630 is 10.5 loops in, so at 5.
    const Case cases[] = {
        {"untouched before its first frame", Ease::Linear, 1, LoopType::Restart, 0, -1, false},
        {"linear, first frame", Ease::Linear, 1, LoopType::Restart, 1, 10.0f / 60, false},
        {"linear, middle", Ease::Linear, 1, LoopType::Restart, 30, 5, false},
        {"linear, end", Ease::Linear, 1, LoopType::Restart, 60, 10, true},
        {"ended, stays", Ease::Linear, 1, LoopType::Restart, 90, 10, true},
        {"out quad, middle", Ease::OutQuad, 1, LoopType::Restart, 30, 7.5f, false},
        {"in-out quad, a quarter", Ease::InOutQuad, 1, LoopType::Restart, 15, 1.25f, false},
        {"in back dips below the start", Ease::InBack, 1, LoopType::Restart, 30, -0.877f, false},
        {"out back overshoots the end", Ease::OutBack, 1, LoopType::Restart, 48, 10.465f, false},
        {"in expo barely moves by the middle", Ease::InExpo, 1, LoopType::Restart, 30, 0.3125f, false},
        {"out elastic swings past the end early", Ease::OutElastic, 1, LoopType::Restart, 6, 12.5f, false},
        {"restart, second loop", Ease::Linear, 2, LoopType::Restart, 90, 5, false},
        {"yoyo, on the way back", Ease::Linear, 2, LoopType::Yoyo, 75, 7.5f, false},
        {"yoyo, back at the start", Ease::Linear, 2, LoopType::Yoyo, 120, 0, true},
        {"incremental, third loop", Ease::Linear, 3, LoopType::Incremental, 150, 25, false},
        {"incremental, end", Ease::Linear, 3, LoopType::Incremental, 180, 30, true},
        {"endless", Ease::Linear, -1, LoopType::Restart, 630, 5, false},
    };
    for (const Case& c : cases) {
        Start();
        // Stands for a setter that was never called; the case with 0 frames expects it to stay.
        float value = -1;
        int completed = 0;
        Value(0, 10, 1, [&](float v) { value = v; })
            .SetEase(c.ease)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completed; });
        Frames(c.frames);
        EXPECT_NEAR(value, c.value, 1e-3) << c.name;
        // A looped tween completes once, at the end of its last loop: yoyo after 75 of its 120
        // frames has not completed.
        EXPECT_EQ(completed, c.completed ? 1 : 0) << c.name;
        // The endless tween still refers to value and completed, so the engine stops before they
        // go out of scope.
        Stop();
    }
}

TEST_F(TweenTest, DelayAndTimeScale) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        bool ignoreTimeScale;
        int frames;
        float value;
    };
    // A delay of 0.5 s takes 30 frames: after 20 nothing is written, and after 45 the tween is 15
    // frames in, at 2.5. A time scale of zero differs from a delay: the tween has begun and writes
    // its start value, so 0 is expected and not -1.
    const Case cases[] = {
        {"still in its delay", 0.5f, 1, false, 20, -1},
        {"a quarter second after its delay", 0.5f, 1, false, 45, 2.5f},
        {"held by a time scale of zero", 0, 0, false, 30, 0},
        {"at half speed", 0, 0.5f, false, 30, 2.5f},
        {"on real time", 0, 0, true, 30, 5},
    };
    for (const Case& c : cases) {
        Start();
        Engine::Time::SetTimeScale(c.timeScale);
        float value = -1;
        Value(0, 10, 1, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetDelay(c.delay)
            .SetUpdate(c.ignoreTimeScale);
        Frames(c.frames);
        EXPECT_NEAR(value, c.value, 1e-3) << c.name;
        Stop();
    }
}

// Goes from 0 to 1 and notes its name on completion. Both pointers are kept by the tween's
// callbacks, so the name and the value must outlive it; the callers pass string literals and
// locals of the test.
Engine::TweenHandle Noting(const char* name, float duration, float* value) {
    return Value(0, 1, duration, [value](float v) { *value = v; }).SetEase(Ease::Linear).OnComplete([name] {
        Note(name);
    });
}

TEST_F(TweenTest, SequencePlacesItsTweensAndCallsOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    // The timeline: a runs from 0 to 0.5 s, b starts along with a and ends at 0.25, c runs from
    // 0.5 to 1, and the interval puts the call at 1.25 s, which is frame 75. Insert places d from
    // 0.25 to 0.5 without moving what was appended.
    Engine::Tweens::NewSequence()
        .Append(Noting("a", 0.5f, &a))
        .Join(Noting("b", 0.25f, &b))
        .Append(Noting("c", 0.5f, &c))
        .AppendInterval(0.25f)
        .AppendCallback([] { Note("call"); })
        .Insert(0.25f, Noting("d", 0.25f, &d))
        .OnComplete([] { Note("sequence"); });
    // 45 frames are 0.75 s, halfway through c. The next 35 reach frame 80, past the end at 75.
    Frames(45);
    EXPECT_NEAR(c, 0.5f, 1e-3);
    Frames(35);
    EXPECT_EQ(Journal(), (Strings{"15 b", "30 a", "30 d", "60 c", "75 call", "75 sequence"}));
    // Neither the sequence nor the tweens placed in it are left behind.
    EXPECT_EQ(Engine::Flow::Current().Tweens().Count(), 0u);
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsTweens) {
    struct Case {
        LoopType type;
        float middle, end;  // 0.6 s into the second loop, and at the end
        Strings calls;
    };
    const Case cases[] = {
        {LoopType::Restart, 1.2f, 2, {"60 call", "85 call"}},
        {LoopType::Yoyo, 0.8f, 0, {"60 call"}},
    };
    for (const Case& c : cases) {
        Start();
        Journal().clear();
        float x = 0;
        // Both drive one value: going back, the first one's values must win.
        auto tween = [&x](float to) {
            // The start value is read through the getter when the tween begins, not when it is
            // created. That is why the second one goes from 1 to 2; read at creation it would go
            // from 0 to 2.
            return Engine::Tweens::To(
                       nullptr, [&x] { return x; }, [&x](float v) { x = v; }, to, 0.5f)
                .SetEase(Ease::Linear);
        };
        Engine::Tweens::NewSequence()
            .Append(tween(1))
            .Append(tween(2))
            .AppendCallback([] { Note("call"); })
            .SetLoops(2, c.type);
        Frames(60);
        // Loop two is now at 0.6 s. Restart: the second tween is 0.1 s into its 0.5, so x is 1 +
        // 0.2 = 1.2. Yoyo: 0.6 s back from the end is position 0.4, inside the first tween, so x
        // is 0.4 / 0.5 = 0.8.
        Engine().Frame(0.6f);  // one long frame passes a whole tween
        EXPECT_NEAR(x, c.middle, 1e-3);
        // The long step was frame 61, at 1.6 s. The remaining 0.4 s takes 24 frames, hence "85
        // call" for Restart; on the way back Yoyo does not make the call again.
        Frames(30);
        EXPECT_NEAR(x, c.end, 1e-3);
        EXPECT_EQ(Journal(), c.calls);
        Stop();
    }
}

// Killing makes the OnKill call either way. Asked to complete, it first writes the end value and
// makes the OnComplete call as well.
TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        Start();
        float value = -1;
        int completed = 0, killed = 0;
        Engine::TweenHandle tween = Value(0, 10, 1, [&](float v) { value = v; })
                                        .SetEase(Ease::Linear)
                                        .OnComplete([&] { ++completed; })
                                        .OnKill([&] { ++killed; });
        Frames(30);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        // Runs past the tween's natural end, so a tween that went on would change the value or the
        // counts.
        Frames(60);
        EXPECT_NEAR(value, complete ? 10 : 5, 1e-3);
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        Stop();
    }
}

// A paused tween stays active but is not playing. Of the 90 frames 60 are played, so it ends at
// 10, and a finished tween's handle is no longer active.
TEST_F(TweenTest, PauseHoldsItAndPlayGoesOn) {
    float value = -1;
    Engine::TweenHandle tween = Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Frames(30);
    tween.Pause();
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(30);
    EXPECT_NEAR(value, 10, 1e-3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletingASequenceEndsItsTweensAndMakesItsCalls) {
    float a = 0;
    Engine::Sequence sequence = Engine::Tweens::NewSequence()
                                    .Append(Noting("a", 0.5f, &a))
                                    .AppendCallback([] { Note("call"); })
                                    .AppendInterval(1);
    Frames(10);
    // Called in frame 10 of a 1.5 s timeline. The rest happens inside this call, in timeline
    // order, so both notes carry stamp 10 and the closing interval is not waited for.
    sequence.Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(Journal(), (Strings{"10 a", "10 call"}));
}

// The target is the transform in one round and the component in the other, where the entity lives
// on. Unlike Kill, losing the target makes no OnKill call.
TEST_F(TweenTest, ATweenEndsSilentlyWithItsTarget) {
    for (bool destroyEntity : {true, false}) {
        Start();
        FlowHost& host = MakeHost("A");
        int updates = 0, callbacks = 0;
        Engine::TweenHandle tween = destroyEntity
                                        ? Engine::Tweens::Move(host.GetTransform(), {10, 0, 0}, 1)
                                        : Engine::Tweens::Custom(&host, 1, [&host](float) { host.Tick(); });
        tween.OnUpdate([&] { ++updates; }).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
        Frames(30);
        if (destroyEntity) {
            Engine().DestroyNow(host.GetEntity());
        } else {
            Engine().DestroyNow(host);
        }
        EXPECT_FALSE(tween.IsActive());
        Frames(60);
        // One update per frame until the target went, and none in the 60 frames after it.
        EXPECT_EQ(updates, 30);
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(Engine::Flow::Current().Tweens().Count(), 0u);
        Stop();
    }
}

// The second tween has no target of its own until SetTarget gives it one, which is how KillAll
// finds it. Completing puts the position exactly on its end value, and the tween on b's transform
// goes on.
TEST_F(TweenTest, KillAllFindsTheTweensOfOneTarget) {
    FlowHost& a = MakeHost("A");
    FlowHost& b = MakeHost("B");
    int completed = 0;
    Engine::Tweens::Move(a.GetTransform(), {1, 0, 0}, 1).OnComplete([&] { ++completed; });
    Value(0, 1, 1, [](float) {}).SetTarget(a.GetTransform()).OnComplete([&] { ++completed; });
    Engine::TweenHandle other = Engine::Tweens::Move(b.GetTransform(), {1, 0, 0}, 1);
    Frames(1);
    Engine::Tweens::KillAll(a.GetTransform(), true);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(a.GetTransform().Position(), Engine::Vector3(1, 0, 0));
    EXPECT_TRUE(other.IsActive());
}

// The first throw ends the tween: its update is not called again, and OnKill is not called either.
// The error goes to the log, and the other tween completes in frame 60 as usual.
TEST_F(TweenTest, AFailingCallbackEndsOnlyItsTween) {
    int failing = 0, killed = 0;
    bool otherDone = false;
    Engine::TweenHandle bad = Value(0, 1, 1, [](float) {})
                                  .OnUpdate([&] {
                                      ++failing;
                                      throw std::runtime_error("update failed");
                                  })
                                  .OnKill([&] { ++killed; });
    Value(0, 1, 1, [](float) {}).OnComplete([&] { otherDone = true; });
    std::string errors = ErrorsOf([&] { Frames(60); });
    EXPECT_TRUE(HasErrorLine(errors, {"tween: update failed"})) << errors;
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(killed, 0);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(otherDone);
}

TEST_F(TweenTest, TransformTweensMoveScaleAndTurn) {
    Engine::Transform& transform = MakeHost("A").GetTransform();
    // Fixes the start of the scale tween, so that halfway to 3 is 2.
    transform.SetLocalScale({1, 1, 1});
    // The three tweens share one transform but change different parts of it, so none replaces
    // another.
    Engine::Tweens::Move(transform, {10, 0, 0}, 1).SetEase(Ease::Linear);
    Engine::Tweens::Scale(transform, {3, 3, 3}, 1).SetEase(Ease::Linear);
    Engine::Tweens::Rotate(transform, Engine::Euler(0, 90, 0), 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(transform.Position().x, 5, 1e-3);
    EXPECT_NEAR(transform.LocalScale().y, 2, 1e-3);
    EXPECT_NEAR(Engine::Angle(Engine::QuaternionIdentity(), transform.Rotation()), 45, 1e-2);
}

TEST_F(TweenTest, DelayedCallRunsOnceOnItsClock) {
    struct Case {
        float timeScale;
        bool ignoreTimeScale;
        int frames;
        bool called;
    };
    // Half a second is 30 frames: 20 are too few. At time scale zero the call is not made even
    // after 60, unless it ignores the scale.
    const Case cases[] = {
        {1, false, 20, false}, {1, false, 30, true}, {0, false, 60, false}, {0, true, 30, true}};
    for (const Case& c : cases) {
        Start();
        Engine::Time::SetTimeScale(c.timeScale);
        int calls = 0;
        Engine::Tweens::DelayedCall(
            0.5f, [&] { ++calls; }, c.ignoreTimeScale);
        Frames(c.frames);
        EXPECT_EQ(calls, c.called ? 1 : 0) << c.timeScale << " " << c.ignoreTimeScale << " " << c.frames;
        Stop();
    }
}

// Both tweens have the same length, ease and loops, so the colour can be worked out from the
// intensity.
TEST_F(TweenTest, TheSunDimsAndReddensAndComesBackForEver) {
    Engine::Sun& sun = *MakeHost("Sun").GetEntity().AddComponent<Engine::Sun>();
    sun.SetLightColor(Engine::Color::White);
    const Engine::Color night{0.2f, 0.2f, 0.6f, 1};
    Engine::Tweens::Intensity(sun, 0, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Engine::Tweens::LightColor(sun, night, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Frames add up from mark to mark: 30, 60, 90, 120 and 180 in all. The last one ends the third
    // loop, which shows the light dimming again after a full round trip.
    const struct {
        int frames;
        float intensity;
    } marks[] = {{30, 0.5f}, {30, 0}, {30, 0.5f}, {30, 1}, {60, 0}};
    for (const auto& mark : marks) {
        Frames(mark.frames);
        EXPECT_NEAR(sun.Intensity(), mark.intensity, 1e-3);
        // At intensity 0.5 blue is 1 + (0.6 - 1) * 0.5 = 0.8, and red on the next line is 1 + (0.2
        // - 1) * 0.5 = 0.6.
        EXPECT_NEAR(sun.LightColor().b, 1 + (night.b - 1) * (1 - mark.intensity), 1e-3);
        EXPECT_NEAR(sun.LightColor().r, 1 + (night.r - 1) * (1 - mark.intensity), 1e-3);
        // The ambient light follows the daylight from the night's blue to the day's.
        const Engine::Color expected =
            Engine::Lerp(Engine::Palette::NightAmbientSky, Engine::Palette::AmbientSky, mark.intensity);
        EXPECT_NEAR(sun.SkyAmbient().b, expected.b, 1e-3);
        EXPECT_NEAR(sun.SkyAmbient().r, expected.r, 1e-3);
    }
}

}  // namespace
}  // namespace Tests
