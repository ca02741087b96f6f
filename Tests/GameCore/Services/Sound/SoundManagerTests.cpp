/*
 * Drives the sound manager through a real runtime and checks the entries it returns, its static
 * tables and the stored settings. A test gets the manager through the fixture, plays silent clips,
 * then steps frames of 1/60 s so that fades advance by known amounts. Play calls return an id, the
 * id leads to a shared entry, and the entry holds its current volume and its audio source. The
 * last test leaves the manager aside and checks the components that tie mixer parameters and a
 * source to float variables.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Services/Sound/AudioMixerSetters.h"
#include "GameCore/Services/Sound/SoundManager.h"
#include "Tests/GameCore/Services/ServiceProbe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using GameCore::SoundManager;

class SoundManagerTest : public EngineTest {
protected:
    // Both scenes are on disk before a runtime starts. Main is what Manager() loads, and Other is
    // where the scene-change test goes.
    SoundManagerTest() {
        Write("Scenes/Main.yaml", "entities: []\n");
        Write("Scenes/Other.yaml", "entities: []\n");
    }
    // The runtime starts only if none exists yet, so a test that needs another kind of start can
    // make it first and still use this helper.
    SoundManager& Manager() {
        if (!Engine::Runtime::Exists()) Start().LoadScene("Main");
        return SoundManager::instance();
    }
    // Reads the volume at the source, where the global volume has been applied to the entry's own.
    // The entry must still hold its source, since the pointer is followed unchecked.
    static float SourceVolume(const std::shared_ptr<GameCore::Audio>& audio) {
        return audio->audioSource->Volume();
    }
};

TEST_F(SoundManagerTest, MusicFadesInOverASecondOfRealTime) {
    SoundManager& manager = Manager();
    EXPECT_EQ(manager.GetEntity().Name(), "SoundManager");
    auto clip = SilentClip(5);
    // With game time standing still, the fade can move only if it counts real time.
    Engine::Time::SetTimeScale(0);
    manager.SetglobalMusicVolume(0.5f);
    auto music = manager.GetAudio(manager.PlayMusic(clip.get()));
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->volume, 0);
    // 30 frames are half of the one-second fade, so the entry stands at 0.5, and the source at 0.5
    // * 0.5 = 0.25 under the global music volume.
    Frames(30);
    EXPECT_NEAR(music->volume, 0.5f, 0.02f);
    EXPECT_NEAR(SourceVolume(music), 0.25f, 0.01f);
    // 31 more frames make 61, one past the full second, so rounding in the frame times can't leave
    // the fade just short of 1.
    Frames(31);
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_FLOAT_EQ(SourceVolume(music), 0.5f);
    EXPECT_EQ(manager.GetAudio(clip.get()), music);
}

// The new music fades in while the old fades out over its own fade-out, or over the length the new
// call gives when above 0; the old entry loses its source once silent.
TEST_F(SoundManagerTest, NewMusicFadesTheOldOut) {
    SoundManager& manager = Manager();
    auto first = SilentClip(10, "First");
    auto second = SilentClip(10, "Second");
    auto third = SilentClip(10, "Third");
    // The last two numbers are the fade-in and fade-out in seconds: this music starts at full
    // volume and takes two seconds to fall silent.
    auto a = manager.GetAudio(manager.PlayMusic(first.get(), 1, true, false, 0, 2));
    Frames(2);
    auto b = manager.GetAudio(manager.PlayMusic(second.get(), 1, true, false, 1, 1));
    // One second is half of the first music's fade-out, so it stands at 0.5, and the whole of the
    // second's fade-in, so it stands at 1.
    Frames(60);
    EXPECT_NEAR(a->volume, 0.5f, 0.02f);
    EXPECT_NEAR(b->volume, 1, 1e-5);
    Frames(61);
    EXPECT_FALSE(a->playing);
    // The entry stops playing first and gives up its source a frame later, yet it can still be
    // found by its id.
    Frames(1);
    EXPECT_FALSE(a->audioSource);
    EXPECT_EQ(manager.GetMusicAudio(a->audioID), a);

    // The 0.5 replaces the second music's own one-second fade-out. After 15 frames, or 0.25 s, the
    // old music is halfway down at 0.5 and the new one a quarter of the way up at 0.25.
    auto c = manager.GetAudio(manager.PlayMusic(third.get(), 1, true, false, 1, 1, 0.5f, nullptr));
    Frames(15);
    EXPECT_NEAR(b->volume, 0.5f, 0.03f);
    EXPECT_NEAR(c->volume, 0.25f, 0.03f);
}

TEST_F(SoundManagerTest, ASecondManagerNeitherSpeedsFadesNorTakesOver) {
    SoundManager& manager = Manager();
    // This scene brings a second manager of its own while the first is still alive.
    Write("Scenes/Placed.yaml", "entities:\n  - {name: Placed, components: [{GameCore.SoundManager: {}}]}\n");
    Engine().LoadScene("Placed");
    auto clip = SilentClip(5);
    auto music = manager.GetAudio(manager.PlayMusic(clip.get()));
    // If both managers advanced the fade, half a second would already bring the volume to 1
    // instead of 0.5.
    Frames(30);
    EXPECT_NEAR(music->volume, 0.5f, 0.02f);
    EXPECT_EQ(&SoundManager::instance(), &manager);
}

TEST_F(SoundManagerTest, DuplicatesAreIgnoredOnlyWhenAsked) {
    SoundManager& manager = Manager();
    auto clip = SilentClip(3);
    const int first = manager.PlaySound(clip.get());
    EXPECT_NE(manager.PlaySound(clip.get()), first);
    manager.SetignoreDuplicateSounds(true);
    // The table's size is compared as well as the id, so an entry added behind an unchanged id
    // would also be noticed.
    const size_t count = SoundManager::soundsAudio().size();
    EXPECT_EQ(manager.PlaySound(clip.get()), first);
    EXPECT_EQ(SoundManager::soundsAudio().size(), count);

    manager.SetignoreDuplicateUISounds(true);
    // The second call asks for the default volume but gets the running entry back, and that entry
    // keeps the 0.5 it was first given.
    const int ui = manager.PlayUISound(clip.get(), 0.5f);
    EXPECT_EQ(manager.PlayUISound(clip.get()), ui);
    EXPECT_EQ(manager.GetUISoundAudio(ui)->initTargetVolume, 0.5f);
}

TEST_F(SoundManagerTest, UnmutingRestoresFullVolumeAndVolumesAreStored) {
    SoundManager& manager = Manager();
    // 0.4 is neither 0 nor 1, so the value read after unmuting shows that the volume from before
    // the mute isn't brought back.
    manager.SetglobalMusicVolume(0.4f);
    manager.SetMuteMusic(true);
    EXPECT_TRUE(manager.MuteMusic());
    manager.SetMuteMusic(false);
    EXPECT_FLOAT_EQ(manager.globalMusicVolume(), 1);
    manager.SetMuteSound(true);
    manager.SetglobalUISoundsVolume(0.3f);

    manager.GetEntity().SetActive(false);  // saves
    Engine::Settings& settings = Engine().GetSettings();
    // The -1 is the answer for a missing key, which keeps a stored 0 apart from nothing stored.
    EXPECT_FLOAT_EQ(settings.GetFloat("SoundManager.soundsVol", -1), 0);
    EXPECT_FLOAT_EQ(settings.GetFloat("SoundManager.UISoundsVol", -1), 0.3f);
    EXPECT_FLOAT_EQ(settings.GetFloat("SoundManager.vol", -1), 1);

    // The setting changes while the manager is inactive, so 0.7 can reach it only through the load
    // on activation.
    settings.SetFloat("SoundManager.vol", 0.7f);
    manager.GetEntity().SetActive(true);  // loads
    EXPECT_FLOAT_EQ(manager.globalVolume(), 0.7f);
    // The sounds volume was stored as 0, and the manager still reports sound as muted after the
    // load.
    EXPECT_TRUE(manager.MuteSound());
}

TEST_F(SoundManagerTest, VolumesAreStoredAtQuit) {
    // Starting here keeps Manager() from making a plain start of its own, because a runtime then
    // exists.
    Start(true).LoadScene("Main");
    Manager().SetglobalSoundsVolume(0.25f);
    Stop();
    // The value is read from the settings after a new start and with no call to Manager(), so it
    // has to come from what the stopped run left behind.
    Start(true);
    EXPECT_FLOAT_EQ(Engine().GetSettings().GetFloat("SoundManager.soundsVol", -1), 0.25f);
}

TEST_F(SoundManagerTest, ASceneLoadClearsSoundsAndPassingMusicWhileIdsGoOn) {
    SoundManager& manager = Manager();
    auto clip = SilentClip(10);
    // Each music fades out the one before; a stopped entry stays in its table until a load.
    const int kept = manager.PlayMusic(clip.get(), 1, true, true);
    // This call leaves out the fourth argument, which is what lets music outlive a scene load, so
    // its entry goes while the two around it stay.
    const int passing = manager.PlayMusic(clip.get());
    const int persistent = manager.PlayMusic(clip.get(), 1, true, true);
    const int sound = manager.PlaySound(clip.get(), true);
    Frames(1);
    Engine().LoadScene("Other");
    // The check must end the test on failure, since the next line follows the entry to its source.
    ASSERT_TRUE(manager.GetMusicAudio(persistent));
    EXPECT_TRUE(manager.GetMusicAudio(persistent)->audioSource->IsPlaying());
    EXPECT_EQ(&SoundManager::instance(), &manager);
    EXPECT_TRUE(manager.GetMusicAudio(kept));
    EXPECT_FALSE(manager.GetMusicAudio(passing));
    EXPECT_FALSE(manager.GetSoundAudio(sound));
    // Ids keep rising although the sounds table was emptied, so an id held from the earlier scene
    // can't come to mean a new sound.
    EXPECT_GT(SoundManager::instance().PlaySound(clip.get()), sound);
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedAndPlaysNothing) {
    SoundManager& manager = Manager();
    ExpectLogError expected("Sound Manager: Audio clip is null, cannot play music");
    // A null clip still yields an id with an entry behind it, so callers get something to ask; a
    // frame later that entry is not playing.
    auto silent = manager.GetAudio(manager.PlaySound(nullptr));
    ASSERT_TRUE(silent);
    Frames(1);
    EXPECT_FALSE(silent->playing);
}

TEST_F(SoundManagerTest, PauseAndResumeKeepTheSource) {
    SoundManager& manager = Manager();
    auto clip = SilentClip(3);
    auto sound = manager.GetAudio(manager.PlaySound(clip.get()));
    manager.PauseAll();
    // Frames run during the pause because an entry that has stopped loses its source, and a paused
    // one must not be taken for stopped.
    Frames(3);
    EXPECT_TRUE(sound->paused);
    EXPECT_TRUE(sound->audioSource);
    manager.ResumeAllSounds();
    Frames(1);
    EXPECT_TRUE(sound->playing);
    EXPECT_TRUE(sound->audioSource->IsPlaying());
}

TEST_F(SoundManagerTest, MixerParametersFollowVariables) {
    Write("Audio/Mix.yaml", R"(assets:
  Mixer:
    Engine.AudioMixer: {_parameters: [{name: musicVol, value: 0}, {name: pitch, value: 0}]}
  Level:
    GameCore.FloatVariable: {_value: 1}
  Health:
    GameCore.FloatVariable: {_value: 0.5}
)");
    Write("Scenes/Mix.yaml", R"(entities:
  - name: Mixing
    components:
      - GameCore.AudioVolumeSetter: {Mixer: $Audio/Mix/Mixer, ParameterName: musicVol, Variable: $Audio/Mix/Level}
      - GameCore.AudioParameterSetter:
          Mixer: $Audio/Mix/Mixer
          ParameterName: pitch
          Variable: $Audio/Mix/Health
          Min: 0
          Max: 2
      - Engine.AudioSource: {_playOnAwake: false, _loop: true}
      - GameCore.VariableAudioTrigger: {AudioSource: ., Variable: $Audio/Mix/Health, LowThreshold: 0.3}
)");
    Start().LoadScene("Mix");
    auto& mixer = Engine().Assets().Load<Engine::AudioMixer>("Audio/Mix/Mixer");
    auto& level = Engine().Assets().Load<GameCore::FloatVariable>("Audio/Mix/Level");
    auto& health = Engine().Assets().Load<GameCore::FloatVariable>("Audio/Mix/Health");
    auto* source = Engine().ActiveScene().Find("/Mixing")->GetComponent<Engine::AudioSource>();
    // The scene gives the source no clip, so one is set here before the trigger is expected to
    // play it.
    auto clip = SilentClip(1);
    source->SetClip(clip.get());
    // Decibels are 20 * log10(value): 1 gives 0 and 0.1 gives -20. Zero has no logarithm, so the
    // floor of -80 is expected there.
    for (auto [value, decibels] : {std::pair{1.0f, 0.0f}, {0.1f, -20.0f}, {0.0f, -80.0f}}) {
        level.SetValue(value);
        Frames(1);
        EXPECT_NEAR(mixer.Decibels("musicVol"), decibels, 1e-4) << value;
    }
    // Health starts at 0.5, above the threshold of 0.3, so the source is still silent. Falling to
    // 0.2 starts it and rising to 0.9 stops it.
    EXPECT_FALSE(source->IsPlaying());
    health.SetValue(0.2f);
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    health.SetValue(0.9f);
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace Tests
