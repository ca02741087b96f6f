/*
 * Runs the fades and the play state of one sound on an audio source it creates itself. `Play`,
 * `Stop` and `SetVolume` only set a target, a start volume and a fresh timer; `Update` then moves
 * `volume` towards the target and passes it to the source. It therefore has to be called
 * regularly, or fades stand still and a stopped sound never ends. `volume` is the fade level
 * alone, and the category and global volumes are multiplied in just before it reaches the source.
 */
#include "GameCore/Services/Sound/Audio.h"

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"
#include "GameCore/Services/Sound/SoundState.h"

namespace GameCore {

Audio::Audio(AudioType audioType, Engine::AudioClip* clip, bool loop, bool persist, float volume,
             float fadeInValue, float fadeOutValue, Engine::Transform* sourceTransform,
             Engine::Transform& home)
    : audioID(SoundManager::NextAudioId()),
      audioType(audioType),
      initClip(clip),
      sourceTransform(sourceTransform ? sourceTransform : &home),
      loop(loop),
      persist(persist),
      fadeInSeconds(fadeInValue),
      fadeOutSeconds(fadeOutValue),
      targetVolume(volume),
      initTargetVolume(volume),
      _home(&home) {
    // The source has to exist before `Play`. `volume` is still 0 here, so the first fade rises
    // from silence.
    CreateAudiosource();
    Play();
}

void Audio::CreateAudiosource() {
    Engine::Transform& carrier = *sourceTransform;
    auto* source = carrier.GetEntity().AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(initClip.Get());
    source->SetLoop(loop);
    // Starts silent; the first `Update` sets the real level, so nothing is heard at full volume
    // before the fade.
    source->SetVolume(0);
    if (&carrier != _home.Get()) source->SetSpatialBlend(1);
    audioSource = source;
}

void Audio::Play(float volume) {
    // The source may be gone, for example after `DestroySource`; a new one is then made from the
    // stored clip and loop setting.
    if (!audioSource) CreateAudiosource();
    audioSource->Play();
    playing = true;
    targetVolume = volume;
    fadeInterpolater = 0;
    onFadeStartVolume = this->volume;
}

// Leaves the source running. `Update` stops it once the fade has brought `volume` to 0.
void Audio::Stop() {
    targetVolume = 0;
    stopping = true;
    fadeInterpolater = 0;
    onFadeStartVolume = volume;
}

void Audio::Pause() {
    if (audioSource) audioSource->Pause();
    paused = true;
}

void Audio::UnPause() {
    if (audioSource) audioSource->UnPause();
    paused = false;
}

void Audio::SetVolume(float volume) {
    const float fade = targetVolume < volume ? fadeOutSeconds : fadeInSeconds;
    SetVolume(volume, fade, this->volume);
}

// `startVolume` is where the fade is computed from, and `volume` itself changes only at the next
// `Update`. A negative `fadeSeconds` selects the entry's own fade lengths.
void Audio::SetVolume(float volume, float fadeSeconds, float startVolume) {
    targetVolume = Engine::Clamp01(volume);
    fadeInterpolater = 0;
    onFadeStartVolume = startVolume;
    tempFadeSeconds = fadeSeconds;
}

void Audio::Set3DMaxDistance(float max) {
    audioSource->SetMaxDistance(max);
}

void Audio::Set3DMinDistance(float min) {
    audioSource->SetMinDistance(min);
}

void Audio::Set3DDistances(float min, float max) {
    Set3DMinDistance(min);
    Set3DMaxDistance(max);
}

void Audio::Update() {
    if (!audioSource) return;
    activated = true;
    if (volume != targetVolume) {
        // Unscaled time keeps fades running while the game's time scale is 0.
        fadeInterpolater += Engine::Time::UnscaledDeltaTime();
        const float length = tempFadeSeconds >= 0 ? tempFadeSeconds
                                                  : (volume <= targetVolume ? fadeInSeconds : fadeOutSeconds);
        // A length of 0 jumps straight to the target instead of dividing by 0. A fade from 0.2 to
        // 1 over 2 seconds stands at 0.6 after 1 second.
        const float progress = length > 0 ? fadeInterpolater / length : 1;
        volume = Engine::Clamp01(Engine::Lerp(onFadeStartVolume, targetVolume, progress));
    }
    // The one-off length lasts for a single fade; -1 hands the next one back to the entry's own
    // lengths.
    if (volume == targetVolume) tempFadeSeconds = -1;
    audioSource->SetVolume(volume * CategoryVolume());
    // Tests the fade level, not the level sent to the source, so a category turned down to 0 does
    // not end a playback.
    if (volume == 0 && stopping) {
        audioSource->Stop();
        stopping = false;
        playing = false;
        paused = false;
    }
    // Without focus the flag is left alone, so a source that falls silent in the background is not
    // taken for finished.
    if (audioSource->IsPlaying() != playing && SoundManager::HasFocus()) playing = audioSource->IsPlaying();
}

Engine::AudioClip* Audio::clip() const {
    return audioSource ? audioSource->Clip() : initClip.Get();
}

// Reads the shared state on each call, so a changed setting is heard at the next `Update`. A music
// volume of 0.5 with a global volume of 0.8 gives 0.4.
float Audio::CategoryVolume() const {
    const SoundState& state = SoundState::Shared();
    switch (audioType) {
        case AudioType::Music:
            return state.musicVol * state.vol;
        case AudioType::Sound:
            return state.soundsVol * state.vol;
        case AudioType::UISound:
            return state.UISoundsVol * state.vol;
    }
    return state.vol;
}

void Audio::DestroySource() {
    if (audioSource) Engine::Runtime::Current().DestroyNow(*audioSource);
}

}  // namespace GameCore
