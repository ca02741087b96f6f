#pragma once
#include <map>
#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Sound/Audio.h"

namespace GameCore {

/// The program's player of music, sounds and interface sounds. Its state is one for the run,
/// whichever manager component is asked: a volume for all and one per kind, stored in the settings
/// while a manager is enabled; the playing entries by id; whether a clip that already plays is
/// played again. The first use finds a manager in the scene or makes one.
///
/// Each frame the manager fades its entries and drops the sources of those that ended; a scene
/// load removes the sounds and the music that is not persistent.
class SoundManager : public Engine::Component {
public:
    using AudioTable = std::map<int, std::shared_ptr<Audio>>;

    static void Describe(Engine::Type<SoundManager>& type);

    /// The kept manager; found among the scene's or made on an entity "SoundManager" when none is.
    static SoundManager& instance();
    Engine::Entity& entity() { return instance().GetEntity(); }

    /// Makes the tables on the first call of a run.
    void Init();
    void Load();
    /// Writes the four volumes without flushing the settings.
    void Save();

    void Enabled() override;
    void Disabled() override;
    void EveryFrame() override;
    void Paused(bool paused) override;
    void OnSceneLoaded(Engine::Scene& scene);

    std::shared_ptr<Audio> GetAudio(int audioID);
    std::shared_ptr<Audio> GetAudio(Engine::AudioClip* audioClip);
    std::shared_ptr<Audio> GetMusicAudio(int audioID);
    std::shared_ptr<Audio> GetMusicAudio(Engine::AudioClip* audioClip);
    std::shared_ptr<Audio> GetSoundAudio(int audioID);
    std::shared_ptr<Audio> GetSoundAudio(Engine::AudioClip* audioClip);
    std::shared_ptr<Audio> GetUISoundAudio(int audioID);
    std::shared_ptr<Audio> GetUISoundAudio(Engine::AudioClip* audioClip);

    // Each returns the id of the new entry, or of the playing one that a duplicate finds. A missing
    // clip is logged and still makes a silent entry. Music fades in and out over a second by default
    // and fades out the music before it (over its own fade-out, or currentMusicfadeOutSeconds when
    // that is above 0).
    int PlayMusic(Engine::AudioClip* clip) { return PlayMusic(clip, 1, false, false, 1, 1, -1, nullptr); }
    int PlayMusic(Engine::AudioClip* clip, float volume) {
        return PlayMusic(clip, volume, false, false, 1, 1, -1, nullptr);
    }
    int PlayMusic(Engine::AudioClip* clip, float volume, bool loop, bool persist) {
        return PlayMusic(clip, volume, loop, persist, 1, 1, -1, nullptr);
    }
    int PlayMusic(Engine::AudioClip* clip, float volume, bool loop, bool persist, float fadeInSeconds,
                  float fadeOutSeconds) {
        return PlayMusic(clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds, -1, nullptr);
    }
    int PlayMusic(Engine::AudioClip* clip, float volume, bool loop, bool persist, float fadeInSeconds,
                  float fadeOutSeconds, float currentMusicfadeOutSeconds, Engine::Transform* sourceTransform);
    int PlaySound(Engine::AudioClip* clip) { return PlaySound(clip, 1, false, nullptr); }
    int PlaySound(Engine::AudioClip* clip, float volume) { return PlaySound(clip, volume, false, nullptr); }
    int PlaySound(Engine::AudioClip* clip, bool loop) { return PlaySound(clip, 1, loop, nullptr); }
    int PlaySound(Engine::AudioClip* clip, float volume, bool loop, Engine::Transform* sourceTransform);
    int PlayUISound(Engine::AudioClip* clip) { return PlayUISound(clip, 1); }
    int PlayUISound(Engine::AudioClip* clip, float volume);

    void StopAll() { StopAll(-1); }
    void StopAll(float fadeOutSeconds);
    void StopAllMusic() { StopAllMusic(-1); }
    void StopAllMusic(float fadeOutSeconds);
    void StopAllSounds();
    void StopAllUISounds();
    void PauseAll();
    void PauseAllMusic();
    void PauseAllSounds();
    void PauseAllUISounds();
    void ResumeAll();
    void ResumeAllMusic();
    void ResumeAllSounds();
    void ResumeAllUISounds();

    float globalVolume();
    void SetglobalVolume(float value);
    float globalMusicVolume();
    void SetglobalMusicVolume(float value);
    float globalSoundsVolume();
    void SetglobalSoundsVolume(float value);
    float globalUISoundsVolume();
    void SetglobalUISoundsVolume(float value);
    // Muting sets the volume to 0; unmuting sets it to 1, not back to what it was.
    bool MuteAll();
    void SetMuteAll(bool mute);
    bool MuteMusic();
    void SetMuteMusic(bool mute);
    bool MuteSound();
    void SetMuteSound(bool mute);
    bool MuteUISound();
    void SetMuteUISound(bool mute);
    bool ignoreDuplicateMusic();
    void SetignoreDuplicateMusic(bool ignore);
    bool ignoreDuplicateSounds();
    void SetignoreDuplicateSounds(bool ignore);
    bool ignoreDuplicateUISounds();
    void SetignoreDuplicateUISounds(bool ignore);

    static AudioTable& musicAudio();
    static AudioTable& soundsAudio();
    static AudioTable& UISoundsAudio();
    /// Whether the game has the focus; a source that stopped while it had not is not taken as ended.
    static bool HasFocus();
    /// Hands out the next id: ids are not reused within a run.
    static int NextAudioId();
};

}  // namespace GameCore
