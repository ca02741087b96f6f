#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Plays clips from its entity's place. Its clock runs on real frame time times the pitch, whether
/// or not a sound device exists, so `isPlaying` turns false when the clip is over and game logic
/// that waits for a sound to end behaves the same in a silent run.
///
/// Spatial blend 0 plays flat (2D); 1 places the sound in the world, fading with distance beyond
/// `minDistance` until `maxDistance`, and between the two it mixes.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Plays the clip from the start (or from `time` if it was set while stopped).
    void Play();
    /// Plays a clip once over whatever this source plays; Stop and Pause reach it too.
    void PlayOneShot(AudioClip* clip) { PlayOneShot(clip, 1.0f); }
    void PlayOneShot(AudioClip* clip, float volumeScale);
    void Stop();
    void Pause();
    void UnPause();
    /// The clip or a one-shot sounds, and the source is not paused.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(_main.time); }
    void SetTime(float seconds);

    AudioClip* Clip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    AudioMixerGroup* Output() const { return _output.Get(); }
    void SetOutput(AudioMixerGroup* group) { _output = group; }

    void Enabled() override;
    void Disabled() override;

    /// The factor distance gives: 1 within `min`, falling as min / distance up to `max` and staying
    /// there beyond; `blend` mixes between no fall (0) and the full fall (1).
    static float DistanceGain(float distance, float min, float max, float blend);
    /// The gain the device is given for the clip: volume, mute, mixer group and distance.
    float Loudness() const;

private:
    friend class AudioSystem;

    /// A device voice that a copy of the source does not share.
    struct DeviceVoice {
        DeviceVoice() = default;
        DeviceVoice(const DeviceVoice&) {}
        DeviceVoice(DeviceVoice&& other) noexcept : id(std::exchange(other.id, 0)) {}
        DeviceVoice& operator=(const DeviceVoice&) = delete;
        DeviceVoice& operator=(DeviceVoice&& other) noexcept;
        ~DeviceVoice();
        uint32_t id = 0;
    };
    struct Playback {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        double time = 0;
        bool playing = false;
        DeviceVoice voice;
    };

    /// Runs the clocks on by real seconds and hands the device gain and place.
    void Advance(float seconds, glm::vec3 fromListener, float distance);
    void StartVoice(Playback& playback, bool loop);

    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _output;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;
    bool _paused = false;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    float _distance = 0;  // from the listener, at the last frame
    Playback _main;
    std::vector<Playback> _shots;
};

}  // namespace Engine
