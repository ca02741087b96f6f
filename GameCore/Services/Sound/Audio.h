#pragma once
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace GameCore {

/// One playback that the sound manager looks after, on an audio source of its own: it is made
/// playing, fades to its target volume in real time, and `Stop` fades it out before the source
/// stops.
class Audio {
public:
    enum class AudioType { Music = 0, Sound = 1, UISound = 2 };

    /// Takes the next id and starts playing. Without a transform of its own the sound plays flat
    /// from `home`, the manager's; on another transform it is placed in the world.
    Audio(AudioType audioType, Engine::AudioClip* clip, bool loop, bool persist, float volume,
          float fadeInValue, float fadeOutValue, Engine::Transform* sourceTransform, Engine::Transform& home);

    void Play() { Play(initTargetVolume); }
    void Play(float volume);
    /// Fades out; the source stops once the volume is 0.
    void Stop();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    /// Fades over the fade-out length when the new volume is louder than the current target, over
    /// the fade-in length otherwise.
    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds) { SetVolume(volume, fadeSeconds, this->volume); }
    void SetVolume(float volume, float fadeSeconds, float startVolume);
    void Set3DMaxDistance(float max);
    void Set3DMinDistance(float min);
    void Set3DDistances(float min, float max);
    /// One frame of fading, volume and play state; the manager calls it every frame.
    void Update();

    /// The source's clip while there is a source, else the clip it was made with.
    Engine::AudioClip* clip() const;
    /// The category volume times the global volume that this kind of playback gets.
    float CategoryVolume() const;
    /// Destroys the source at once (the entry stays).
    void DestroySource();

    int audioID = 0;
    AudioType audioType = AudioType::Sound;
    Engine::Ref<Engine::AudioClip> initClip;
    Engine::Ref<Engine::Transform> sourceTransform;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool loop = false;
    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
    float volume = 0;
    float targetVolume = 0;
    float initTargetVolume = 0;
    float tempFadeSeconds = -1;
    float fadeInterpolater = 0;
    float onFadeStartVolume = 0;
    bool playing = false;
    bool paused = false;
    bool stopping = false;
    bool activated = false;

private:
    void CreateAudiosource();

    Engine::Ref<Engine::Transform> _home;
};

}  // namespace GameCore
