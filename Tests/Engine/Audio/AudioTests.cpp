/*
 * Makes silent WAVE files, loads them as clips and checks their length, the clock of a playing
 * source and how loud it is. Time moves in frames of 1/60 s, so the expected times are frame
 * counts divided by 60. Whether a sound device may be opened is a static setting shared by all
 * tests: those that turn it off do so before Start and turn it on again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundDevice.h"
#include "Engine/Core/Entity.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// A RIFF WAVE file of `frames` frames of silence.
std::string Wave(int channels, int rate, int bits, int frames) {
    // Lowest byte first, as RIFF wants it: 8000 is 0x1F40, so in two bytes it becomes 40 1F.
    auto little = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
        return bytes;
    };
    // For example, 22050 frames of two channels at 16 bits take 22050 * 2 * 16 / 8 = 88200 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
    // The 16 bytes of a PCM format chunk: format code, channels, frames a second, bytes a second,
    // bytes a frame and bits a sample. They begin at byte 20 of the file, which the test of broken
    // files relies on.
    std::string format = little(1, 2) + little(channels, 2) + little(rate, 4) +
                         little(rate * channels * bits / 8, 4) + little(channels * bits / 8, 2) +
                         little(bits, 2);
    // The LIST chunk gives its size as 3 but takes up 4 bytes, since RIFF pads chunks to an even
    // length; a reader that forgets the pad byte would miss the data chunk. Samples of 8 bits are
    // unsigned, so their silence is 0x80 and not 0.
    return "RIFF" + little(4 + 8 + 16 + 8 + dataBytes, 4) + "WAVE" + "fmt " + little(16, 4) + format +
           "LIST" + little(3, 4) + "abc" + std::string(1, '\0') +  // an odd chunk to pass over
           "data" + little(dataBytes, 4) + std::string(dataBytes, bits == 8 ? '\x80' : '\0');
}

class AudioTest : public EngineTest {
protected:
    // A sound needs no data file of its own.
    Engine::AudioClip& Clip(const std::string& name, const std::string& bytes) {
        Write("Sounds/" + name + ".wav", bytes);
        return Engine().Assets().Load<Engine::AudioClip>("Sounds/" + name);
    }
    // The scene owns the new entity. Play on awake is turned off so that nothing sounds until the
    // test asks for it. The clip may be null.
    Engine::AudioSource& Source(Engine::AudioClip* clip) {
        Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Speaker");
        auto* source = entity.AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return *source;
    }
};

TEST_F(AudioTest, ClipLengthsComeFromTheFileWhateverItsLayout) {
    Start();
    struct Case {
        int channels, rate, bits, frames;
        float seconds;
    };
    // The cases vary channels, rate and sample size together, so a length worked out with the
    // wrong one shows up. 5512 / 22050 is 0.24998, which is within the tolerance.
    for (Case c : {Case{1, 8000, 8, 8000, 1.0f}, Case{2, 44100, 16, 22050, 0.5f},
                   Case{1, 22050, 16, 5512, 0.25f}, Case{2, 11025, 8, 33075, 3.0f}}) {
        const std::string name =
            "C" + std::to_string(c.channels) + "_" + std::to_string(c.bits) + "_" + std::to_string(c.frames);
        Engine::AudioClip& clip = Clip(name, Wave(c.channels, c.rate, c.bits, c.frames));
        EXPECT_NEAR(clip.Length(), c.seconds, 1e-4) << name;
        EXPECT_EQ(clip.Channels(), c.channels) << name;
        EXPECT_EQ(clip.Frequency(), c.rate) << name;
    }
}

TEST_F(AudioTest, ABrokenOrMissingFileGivesAnErrorLineAndASilentClip) {
    Start();
    const std::string good = Wave(1, 8000, 16, 800);
    struct Case {
        std::string name, bytes, why;
    };
    std::string compressed = good;
    // Twelve bytes of RIFF header and eight of chunk header come before the format code at 20; the
    // channel count follows it at 22.
    compressed[20] = 2;  // the format code
    // The data chunk still promises 1600 bytes, 800 frames of two bytes each, but 10 of them are
    // gone.
    std::string cut = good.substr(0, good.size() - 10);
    std::string sixChannels = good;
    sixChannels[22] = 6;
    for (const Case& c : {Case{"Text", "hello", "not a WAVE file"}, Case{"Adpcm", compressed, "not PCM"},
                          Case{"Cut", cut, "cut off"}, Case{"Six", sixChannels, "channels"},
                          Case{"Empty", "", "not a WAVE file"}}) {
        ExpectLogError expected("Resources/Sounds/" + c.name + ".wav: ");
        Engine::AudioClip& clip = Clip(c.name, c.bytes);
        EXPECT_EQ(clip.Length(), 0.0f) << c.name;
    }
    // Here the asset itself exists and loads, and only the sound file it names is absent.
    Write("Sounds/Gone.yaml", "Engine.AudioClip: {_file: Sounds/Nowhere.wav}\n");
    ExpectLogError expected("Resources/Sounds/Nowhere.wav: no such file");
    EXPECT_EQ(Engine().Assets().Load<Engine::AudioClip>("Sounds/Gone").Length(), 0.0f);
}

// Without a device the source has to keep its own time. Pausing holds it for a whole second,
// longer than the clip, and the pitch multiplies it afterwards.
TEST_F(AudioTest, PlayingFollowsTheClockAtThePitchWithoutADevice) {
    Engine::SoundDevice::SetAllowed(false);
    Start();
    Engine::AudioClip& clip = Clip("Half", Wave(1, 8000, 16, 4000));  // 0.5 s
    Engine::AudioSource& source = Source(&clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Frames(15);  // 0.25 s
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    source.Pause();
    Frames(60);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-3);
    source.UnPause();
    source.SetPitch(2.0f);
    // 9 / 60 * 2 = 0.3 s on top of 0.25 passes the end at 0.5, which stops the source and sets its
    // time back to 0.
    Frames(9);  // 0.3 s at twice the speed: past the end
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.SetPitch(1.0f);
    source.SetLoop(true);
    source.Play();
    // 40 / 60 = 0.667 s, less one round of 0.5, leaves 0.167.
    Frames(40);  // 0.667 s: once round and on
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1667f, 1e-3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Engine::SoundDevice::SetAllowed(true);
}

TEST_F(AudioTest, OneShotsOverlapAndKeepTheSourcePlayingUntilTheLastEnds) {
    Engine::SoundDevice::SetAllowed(false);
    Start();
    Engine::AudioClip& shortClip = Clip("Short", Wave(1, 8000, 8, 800));  // 0.1 s
    Engine::AudioClip& longClip = Clip("Long", Wave(1, 8000, 8, 2400));   // 0.3 s
    Engine::AudioSource& source = Source(nullptr);
    source.Play();  // no clip: nothing plays
    EXPECT_FALSE(source.IsPlaying());
    // The long sound lasts 18 frames. The short one starts after 6 and is over after 12, so at
    // frame 15 only the long one keeps the source playing, and at frame 19 nothing does.
    source.PlayOneShot(&longClip, 0.5f);
    Frames(6);
    source.PlayOneShot(&shortClip);
    Frames(9);  // 0.25 s: the long one still sounds
    EXPECT_TRUE(source.IsPlaying());
    Frames(4);
    EXPECT_FALSE(source.IsPlaying());
    source.PlayOneShot(&longClip);
    source.GetEntity().SetActive(false);  // disabling stops everything
    EXPECT_FALSE(source.IsPlaying());
    Engine::SoundDevice::SetAllowed(true);
}

TEST_F(AudioTest, PlayOnAwakeAndWiringReachASourceWrittenInData) {
    Engine::SoundDevice::SetAllowed(false);
    Write("Sounds/Tune.wav", Wave(2, 8000, 16, 8000));
    Write("Sounds/Tune.yaml", "Engine.AudioClip: {}\n");
    Write("Audio/Main.yaml", R"(assets:
  Mixer:
    Engine.AudioMixer: {_parameters: [{name: musicVol, value: -6}]}
  Music:
    Engine.AudioMixerGroup: {_mixer: $Audio/Main/Mixer, _volume: musicVol}
)");
    Write("Scenes/Main.yaml", R"(entities:
  - name: Radio
    position: [0, 0, 10]
    components:
      - Engine.AudioSource: {_clip: $Sounds/Tune, _output: $Audio/Main/Music, _volume: 0.5, _loop: true,
                             _spatialBlend: 1, _minDistance: 2, _maxDistance: 50}
  - name: Ears
    components:
      - Engine.AudioListener: {}
)");
    Start();
    Engine().LoadScene("Main");
    // The first root is the Radio, as it is written first in the scene. It plays although nobody
    // called Play().
    auto* source = Engine().ActiveScene().Roots()[0]->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    // 0.5 volume, -6 dB (about 0.501), and 2 / 10 for the distance.
    EXPECT_NEAR(source->Loudness(), 0.5f * 0.5012f * 0.2f, 1e-3);
    auto& mixer = Engine().Assets().Load<Engine::AudioMixer>("Audio/Main/Mixer");
    // The change is heard without another frame. By the plain formula -80 dB would still leave a
    // factor of 0.0001, so the exact 0 below shows that this level counts as silence.
    EXPECT_TRUE(mixer.SetFloat("musicVol", -80.0f));
    EXPECT_EQ(source->Loudness(), 0.0f);
    float value = 1;
    EXPECT_TRUE(mixer.GetFloat("musicVol", value));
    EXPECT_EQ(value, -80.0f);
    {
        // `musicVol` is the parameter's name, and a name the mixer does not have is refused with
        // an error line and false.
        ExpectLogError expected("no parameter 'volume'");
        EXPECT_FALSE(mixer.SetFloat("volume", 0.0f));
    }
    EXPECT_FALSE(mixer.GetFloat("volume", value));
    Engine::SoundDevice::SetAllowed(true);
}

TEST(AudioDistance, GainFallsBetweenTheDistancesAndBlendsWithFlat) {
    struct Case {
        float distance, blend, gain;
    };
    // Near distance 2, far distance 20. Between them the gain is 2 / distance, so 4 gives 0.5 and
    // 20 gives 0.1; closer it stays 1, farther it stays 0.1. The blend mixes this with a flat 1:
    // half of each at 20 is (1 + 0.1) / 2 = 0.55.
    for (Case c : {Case{0, 1, 1}, Case{2, 1, 1}, Case{4, 1, 0.5f}, Case{20, 1, 0.1f}, Case{100, 1, 0.1f},
                   Case{20, 0, 1}, Case{20, 0.5f, 0.55f}}) {
        EXPECT_NEAR(Engine::AudioSource::DistanceGain(c.distance, 2, 20, c.blend), c.gain, 1e-5)
            << c.distance << " " << c.blend;
    }
}

TEST_F(AudioTest, WithTheNullDeviceTheSameClocksHold) {
    // Makes OpenAL Soft use its null output, which needs no sound hardware. It has to be set
    // before the device is opened.
    EnvironmentVariable driver("ALSOFT_DRIVERS", "null");
    Engine::SoundDevice::SetAllowed(true);  // tries again, with the null driver
    Start();
    ASSERT_TRUE(Engine::SoundDevice::Open());
    Engine::AudioClip& clip = Clip("Beep", Wave(1, 8000, 16, 1600));  // 0.2 s
    Engine::AudioSource& source = Source(&clip);
    source.SetSpatialBlend(1.0f);
    source.PlayOneShot(&clip);
    source.Play();
    // Both the clip and the one-shot last 12 frames: after 6 the time is 0.1 s, and after 13 both
    // are over.
    Frames(6);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1f, 1e-3);
    Frames(7);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Tests
