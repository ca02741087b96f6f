/*
 * Tests the audio helpers on sources in a loaded scene: stepping a source's pitch, spreading clips
 * over a set of five sources, and raising events when a clip starts and ends. Silent clips of
 * known length let the tests run a set number of frames and know which clips are over. The clips
 * belong to the tests and the helpers get plain pointers, so a clip has to outlive the playing it
 * is used for. Events reach a probe component that notes what it heard and when.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Entity.h"
#include "GameCore/Services/Audio/AudioEvents.h"
#include "GameCore/Services/Audio/SoundPitcher.h"
#include "GameCore/Services/Audio/Sounder.h"
#include "Tests/GameCore/Services/ServiceProbe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class AudioHelperTest : public EngineTest {
protected:
    // The probe type must be registered before a scene that names it is loaded.
    AudioHelperTest() { RegisterServiceProbe(); }

    Engine::Entity& Find(const std::string& path) { return *Engine().ActiveScene().Find(path); }
};

TEST_F(AudioHelperTest, PitcherStepsThePitchOfItsSource) {
    Write("Scenes/Main.yaml", R"(entities:
  - name: Speaker
    components:
      - Engine.AudioSource: {_playOnAwake: false}
      - QuestEngine.SoundPitcher: {}
)");
    Start().LoadScene("Main");
    auto& pitcher = *Find("/Speaker").GetComponent<QuestEngine::SoundPitcher>();
    // Set before any step, as it decides the step's size: with 4, two steps down lead from 1 to 0,
    // so one step is 0.5.
    pitcher.SetStepCout(4);
    EXPECT_EQ(pitcher.StepCout(), 4);
    pitcher.DownPitch();
    pitcher.DownPitch();
    EXPECT_FLOAT_EQ(pitcher.pitch(), 0);
    pitcher.UpPitch();
    // Read from the source itself, to show that the steps reach it and not just the pitcher's own
    // value.
    EXPECT_FLOAT_EQ(Find("/Speaker").GetComponent<Engine::AudioSource>()->Pitch(), 0.5f);
    pitcher.ResetPitch();
    EXPECT_FLOAT_EQ(pitcher.pitch(), 1);

    // One-shots overlap rather than cutting each other off.
    auto clip = SilentClip(1);
    pitcher.Play(clip.get());
    pitcher.Play(clip.get());
    EXPECT_TRUE(Find("/Speaker").GetComponent<Engine::AudioSource>()->IsPlaying());
}

TEST_F(AudioHelperTest, SounderKeepsAFittingHolderAndRemakesAnother) {
    // Five sources fit and keep their names. Three do not, and the holder's content is replaced by
    // five new ones instead of being topped up with two.
    for (int children : {5, 3}) {
        std::string scene =
            "entities:\n  - name: Sounder\n    components:\n      - QuestEngine.Sounder: "
            "{_sourcesHolder: Holder}\n    children:\n      - name: Holder\n        children:\n";
        for (int i = 0; i < children; ++i)
            scene += "          - {name: Old" + std::to_string(i) +
                     ", components: [{Engine.AudioSource: {_playOnAwake: false}}]}\n";
        Write("Scenes/Main.yaml", scene);
        Start().LoadScene("Main");
        std::vector<std::string> names;
        // Replaced children can still be listed although they are marked destroyed, so they are
        // left out here.
        for (const auto& child : Find("/Sounder/Holder").Children())
            if (!child->IsDestroyed()) names.push_back(child->Name());
        if (children == 5) {
            EXPECT_EQ(names, (std::vector<std::string>{"Old0", "Old1", "Old2", "Old3", "Old4"}));
        } else {
            EXPECT_EQ(names,
                      (std::vector<std::string>{"Source_1", "Source_2", "Source_3", "Source_4", "Source_5"}));
        }
    }
}

TEST_F(AudioHelperTest, SounderTakesFreeSourcesThenCutsOneOff) {
    // The dot makes the Sounder its own holder, which is why its sources are found directly below
    // it.
    Write("Scenes/Main.yaml", R"(entities:
  - name: Sounder
    components:
      - QuestEngine.Sounder: {_sourcesHolder: .}
)");
    Start().LoadScene("Main");
    auto& sounder = *Find("/Sounder").GetComponent<QuestEngine::Sounder>();
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
    // One clip more than there are sources, each two seconds long, so nothing ends on its own
    // before the frames are run.
    for (int i = 0; i < 6; ++i)
        clips.push_back(SilentClip(2, "Clip" + std::to_string(i)));
    for (int i = 0; i < 5; ++i)
        sounder.Play(clips[i].get(), 0.5f);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(sounder.IsPlaying(clips[i].get())) << i;
    EXPECT_FALSE(sounder.IsPlaying(clips[5].get()));

    // All five sources are busy, so this clip must take one of them.
    sounder.Play(clips[5].get());
    EXPECT_TRUE(sounder.IsPlaying(clips[5].get()));
    int stillPlaying = 0;
    for (int i = 0; i < 5; ++i)
        stillPlaying += sounder.IsPlaying(clips[i].get()) ? 1 : 0;
    // The test asks that exactly one earlier clip was cut off and leaves open which.
    EXPECT_EQ(stillPlaying, 4);

    // Once the clips are over every source is free again, and the first takes the next clip.
    Frames(150);
    // 150 frames are 2.5 seconds, longer than any of the clips. The next line then expects the
    // search to begin at the first source.
    sounder.Play(clips[0].get());
    EXPECT_EQ(Find("/Sounder/Source_1").GetComponent<Engine::AudioSource>()->Clip(), clips[0].get());
    EXPECT_THROW(sounder.PlayRandom(nullptr), std::invalid_argument);
}

TEST_F(AudioHelperTest, ClipEventsComeAtTheStartAndAfterTheClip) {
    Write("Scenes/Main.yaml", R"(entities:
  - name: Probe
    components: [{Tests.ServiceProbe: {}}]
  - name: Speaker
    components:
      - Engine.AudioSource: {_playOnAwake: false}
      - GameCore.AudioEvents:
          OnStartPlay: [{target: "/Probe:Tests.ServiceProbe", call: Hear}]
          OnComplete: [{target: "/Probe:Tests.ServiceProbe", call: HearNothing}]
)");
    Start().LoadScene("Main");
    Frames(1);
    auto& probe = *Find("/Probe").GetComponent<ServiceProbe>();
    auto& events = *Find("/Speaker").GetComponent<GameCore::AudioEvents>();
    auto clip = SilentClip(2);
    // Read before Play so that the difference below covers the whole wait.
    const double start = Engine::Time::Now();
    events.Play(clip.get());
    EXPECT_EQ(probe.heard, (std::vector<std::string>{"2"}));
    EXPECT_TRUE(events.aSource()->IsPlaying());
    // 130 frames are about 2.17 seconds, past the latest end accepted below.
    Frames(130);
    // An assertion that stops the test, because times[1] exists only if the second event was
    // heard.
    ASSERT_EQ(probe.heard, (std::vector<std::string>{"2", "-"}));
    // The end is expected one frame after the two seconds, give or take one and a half frames,
    // which allows for the clip's end falling between frames.
    EXPECT_NEAR(probe.times[1] - start, 2 + 1.0 / 60, 1.5 / 60);

    // Play() replays the clip the source holds; a source without one is refused.
    events.Play();
    EXPECT_EQ(probe.heard.back(), "2");
    // Takes the clip away so that the next Play has nothing to replay and logs an error instead.
    events.aSource()->SetClip(nullptr);
    ExpectLogError expected("clip is Null");
    events.Play();
}

}  // namespace
}  // namespace Tests
