/*
 * Plays clips by keeping an entry for each in one of three tables, for music, sounds and interface
 * sounds, keyed by id. The tables, volumes and flags sit in one shared SoundState, so it makes no
 * difference to them which manager is called. A Play call adds an entry and returns its id,
 * EveryFrame updates the entries and destroys the sources of ended ones, and a scene load erases
 * entries. Stop, Pause and Resume are passed on to each entry of a table. The state and its
 * manager bring each other into being on first use, which makes the order of steps there matter.
 */
#include "GameCore/Services/Sound/SoundManager.h"

#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Services/Sound/SoundState.h"

namespace GameCore {
namespace {

constexpr const char* volumeKey = "SoundManager.vol";
constexpr const char* musicVolumeKey = "SoundManager.musicVol";
constexpr const char* soundsVolumeKey = "SoundManager.soundsVol";
constexpr const char* uiSoundsVolumeKey = "SoundManager.UISoundsVol";
constexpr const char* missingClip = "Sound Manager: Audio clip is null, cannot play music";

using Table = SoundManager::AudioTable;

std::shared_ptr<Audio> Find(const Table& table, int audioID) {
    auto found = table.find(audioID);
    return found != table.end() ? found->second : nullptr;
}

// Walks the table in id order, so when several entries share the clip the one with the lowest id
// is returned, even if it has ended and a later one is still playing.
std::shared_ptr<Audio> Find(const Table& table, Engine::AudioClip* clip) {
    for (const auto& [id, audio] : table) {
        if (audio->clip() == clip) return audio;
    }
    return nullptr;
}

/// The entry whose source holds the clip, for the duplicate checks.
const Audio* Playing(const Table& table, Engine::AudioClip* clip) {
    for (const auto& [id, audio] : table) {
        // An ended entry stays in the table without a source, so it is passed over here and its
        // clip can be played again. A paused entry keeps its source and still counts as a
        // duplicate.
        if (audio->audioSource && audio->audioSource->Clip() == clip) return audio.get();
    }
    return nullptr;
}

// The table is const but its entries are not, so the action may change them. It must not erase
// from the table, because that could invalidate the iterator this loop stands on.
template <class Action>
void ForEach(const Table& table, Action action) {
    for (const auto& [id, audio] : table)
        action(*audio);
}

int Add(Table& table, std::shared_ptr<Audio> audio) {
    // The id is read before the move, which leaves `audio` empty.
    const int id = audio->audioID;
    table[id] = std::move(audio);
    return id;
}

/// Drops the entries that `drop` picks, with their sources, walking a copy of the ids.
template <class Drop>
void RemoveWhere(Table& table, Drop drop) {
    // Erasing inside a loop over the map itself would invalidate the loop's iterator, hence the
    // separate list of ids.
    std::vector<int> ids;
    for (const auto& [id, audio] : table)
        ids.push_back(id);
    for (int id : ids) {
        // Each id is looked up afresh, so an entry that has gone since the ids were copied is
        // skipped. The source is destroyed before the erase, since the erase may release the last
        // pointer to the entry.
        auto found = table.find(id);
        if (found == table.end() || !drop(*found->second)) continue;
        found->second->DestroySource();
        table.erase(id);
    }
}

}  // namespace

SoundState& SoundState::Shared() {
    static Engine::Ref<SoundState> state;
    if (!state) {
        auto made = std::make_unique<SoundState>();
        // The reference must be set before the manager is asked for: instance() and Init() both
        // call Shared() again, and with `state` still null each call would start making another
        // state without end.
        state = made.get();
        Engine::AssetDatabase& assets = Engine::Runtime::Current().Assets();
        assets.Add(std::move(made), "GameCore/SoundManager");
        assets.EnableNew();  // so that it is disabled, and saves, at quit
        SoundManager::instance().Init();
    }
    return *state;
}

// The scene is made on the first call, reused by later ones and owned by the state. When a manager
// is found in the active scene instead, it may never be made at all.
Engine::Entity& SoundState::CreateKeptEntity(std::string name) {
    if (!_kept) _kept = std::make_unique<Engine::Scene>("SoundManager", true);
    return _kept->CreateEntity(std::move(name));
}

void SoundState::Disabled() {
    // Without a kept scene no manager was made here, so there is nothing to destroy.
    if (!_kept) return;
    for (size_t i = 0; i < _kept->Roots().size(); ++i)
        Engine::Runtime::Current().DestroyNow(*_kept->Roots()[i]);
}

void SoundManager::Describe(Engine::Type<SoundManager>& type) {
    using S = SoundManager;
    // Overloads are registered under one shared name, so each cast spells out the signature it
    // means; a bare &S::PlayMusic would be ambiguous. When a signature changes in the header, its
    // cast has to change too, or this no longer compiles.
    type.Operation("Init", &S::Init)
        .Operation("Load", &S::Load)
        .Operation("Save", &S::Save)
        .Operation("PlayMusic", static_cast<int (S::*)(Engine::AudioClip*)>(&S::PlayMusic))
        .Operation("PlayMusic", static_cast<int (S::*)(Engine::AudioClip*, float)>(&S::PlayMusic))
        .Operation("PlayMusic", static_cast<int (S::*)(Engine::AudioClip*, float, bool, bool)>(&S::PlayMusic))
        .Operation("PlayMusic", static_cast<int (S::*)(Engine::AudioClip*, float, bool, bool, float, float)>(
                                    &S::PlayMusic))
        .Operation("PlayMusic", static_cast<int (S::*)(Engine::AudioClip*, float, bool, bool, float, float,
                                                       float, Engine::Transform*)>(&S::PlayMusic))
        .Operation("PlaySound", static_cast<int (S::*)(Engine::AudioClip*)>(&S::PlaySound))
        .Operation("PlaySound", static_cast<int (S::*)(Engine::AudioClip*, float)>(&S::PlaySound))
        .Operation("PlaySound", static_cast<int (S::*)(Engine::AudioClip*, bool)>(&S::PlaySound))
        .Operation("PlaySound", static_cast<int (S::*)(Engine::AudioClip*, float, bool, Engine::Transform*)>(
                                    &S::PlaySound))
        .Operation("PlayUISound", static_cast<int (S::*)(Engine::AudioClip*)>(&S::PlayUISound))
        .Operation("PlayUISound", static_cast<int (S::*)(Engine::AudioClip*, float)>(&S::PlayUISound))
        .Operation("StopAll", static_cast<void (S::*)()>(&S::StopAll))
        .Operation("StopAll", static_cast<void (S::*)(float)>(&S::StopAll))
        .Operation("StopAllMusic", static_cast<void (S::*)()>(&S::StopAllMusic))
        .Operation("StopAllMusic", static_cast<void (S::*)(float)>(&S::StopAllMusic))
        .Operation("StopAllSounds", &S::StopAllSounds)
        .Operation("StopAllUISounds", &S::StopAllUISounds)
        .Operation("PauseAll", &S::PauseAll)
        .Operation("PauseAllMusic", &S::PauseAllMusic)
        .Operation("PauseAllSounds", &S::PauseAllSounds)
        .Operation("PauseAllUISounds", &S::PauseAllUISounds)
        .Operation("ResumeAll", &S::ResumeAll)
        .Operation("ResumeAllMusic", &S::ResumeAllMusic)
        .Operation("ResumeAllSounds", &S::ResumeAllSounds)
        .Operation("ResumeAllUISounds", &S::ResumeAllUISounds)
        .Property("globalVolume", &S::globalVolume, &S::SetglobalVolume)
        .Property("globalMusicVolume", &S::globalMusicVolume, &S::SetglobalMusicVolume)
        .Property("globalSoundsVolume", &S::globalSoundsVolume, &S::SetglobalSoundsVolume)
        .Property("globalUISoundsVolume", &S::globalUISoundsVolume, &S::SetglobalUISoundsVolume)
        .Property("MuteAll", &S::MuteAll, &S::SetMuteAll)
        .Property("MuteMusic", &S::MuteMusic, &S::SetMuteMusic)
        .Property("MuteSound", &S::MuteSound, &S::SetMuteSound)
        .Property("MuteUISound", &S::MuteUISound, &S::SetMuteUISound)
        .Property("ignoreDuplicateMusic", &S::ignoreDuplicateMusic, &S::SetignoreDuplicateMusic)
        .Property("ignoreDuplicateSounds", &S::ignoreDuplicateSounds, &S::SetignoreDuplicateSounds)
        .Property("ignoreDuplicateUISounds", &S::ignoreDuplicateUISounds, &S::SetignoreDuplicateUISounds);
}

// The manager is remembered in the shared state, so the scene is searched only while that
// reference is null. The search takes the first root that has a manager on it or below it and
// looks in the active scene alone.
SoundManager& SoundManager::instance() {
    SoundState& state = SoundState::Shared();
    if (!state._instance) {
        Engine::Scene& scene = Engine::Runtime::Current().ActiveScene();
        SoundManager* found = nullptr;
        for (size_t i = 0; i < scene.Roots().size() && !found; ++i)
            found = scene.Roots()[i]->GetComponentInChildren<SoundManager>();
        if (!found) found = state.CreateKeptEntity("SoundManager").AddComponent<SoundManager>();
        state._instance = found;
    }
    return *state._instance;
}

// Calls after the first return at once, so playing entries and the duplicate flags survive when
// another manager takes over. The volumes are left alone here, since they come from Load(), and so
// is the id counter.
void SoundManager::Init() {
    SoundState& state = SoundState::Shared();
    if (state.initialized) return;
    state.musicAudio.clear();
    state.soundsAudio.clear();
    state.UISoundsAudio.clear();
    state.ignoreDuplicateMusic = false;
    state.ignoreDuplicateSounds = false;
    state.ignoreDuplicateUISounds = false;
    state.initialized = true;
    // A manager made by the state is kept over scene loads already (see SoundState); one placed in
    // a scene goes with it, and the next use finds or makes another on the same state.
}

// Overwrites the shared volumes with the stored ones, so a volume that was changed but not saved
// is lost. A key with no stored value falls back to 1.
void SoundManager::Load() {
    SoundState& state = SoundState::Shared();
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    state.vol = settings.GetFloat(volumeKey, 1);
    state.musicVol = settings.GetFloat(musicVolumeKey, 1);
    state.soundsVol = settings.GetFloat(soundsVolumeKey, 1);
    state.UISoundsVol = settings.GetFloat(uiSoundsVolumeKey, 1);
}

void SoundManager::Save() {
    SoundState& state = SoundState::Shared();
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    settings.SetFloat(volumeKey, state.vol);
    settings.SetFloat(musicVolumeKey, state.musicVol);
    settings.SetFloat(soundsVolumeKey, state.soundsVol);
    settings.SetFloat(uiSoundsVolumeKey, state.UISoundsVol);
}

// Each manager that is enabled reloads the volumes for all of them, as they share one state. The
// subscription made here is undone in Disabled(), with the same object and method.
void SoundManager::Enabled() {
    Load();
    Engine::Runtime::Current().SceneLoaded.Add(this, &SoundManager::OnSceneLoaded);
}

void SoundManager::Disabled() {
    Engine::Runtime::Current().SceneLoaded.Remove(this, &SoundManager::OnSceneLoaded);
    Save();
}

// Only records the focus for HasFocus(); the entries themselves are not paused here.
void SoundManager::Paused(bool paused) {
    SoundState::Shared().focused = !paused;
}

void SoundManager::OnSceneLoaded(Engine::Scene& /*scene*/) {
    SoundState& state = SoundState::Shared();
    // Music is removed only if it is both non-persistent and activated. A track that was added but
    // is not yet activated stays, whatever its persist flag, so music requested just ahead of the
    // load is not lost.
    RemoveWhere(state.musicAudio, [](const Audio& audio) { return !audio.persist && audio.activated; });
    RemoveWhere(state.soundsAudio, [](const Audio&) { return true; });
    RemoveWhere(state.UISoundsAudio, [](const Audio&) { return true; });
}

void SoundManager::EveryFrame() {
    SoundState& state = SoundState::Shared();
    // With a second manager about (one placed in a scene beside the kept one) the entries would
    // fade twice as fast; only the kept manager moves them on.
    if (state._instance.Get() != this) return;
    // The list holds pointers, so the loop works on the shared tables and not on copies of them.
    for (Table* table : {&state.musicAudio, &state.soundsAudio, &state.UISoundsAudio}) {
        // Update() runs before the check, so an entry that ends in this frame also loses its
        // source in this frame. A paused entry is spared, because it needs its source to resume.
        ForEach(*table, [](Audio& audio) {
            audio.Update();
            // An ended entry keeps its place until a scene load; only its source goes.
            if (!audio.playing && !audio.paused && audio.audioSource) Tools::Destroy(*audio.audioSource);
        });
    }
}

// Returns null when no table has the id. The result shares ownership, so a caller may still hold
// an entry after a scene load has removed it from its table and destroyed its source.
std::shared_ptr<Audio> SoundManager::GetAudio(int audioID) {
    if (auto found = GetMusicAudio(audioID)) return found;
    if (auto found = GetSoundAudio(audioID)) return found;
    return GetUISoundAudio(audioID);
}

// The order decides when a clip is in use for more than one kind: a clip held as both music and
// sound yields the music entry.
std::shared_ptr<Audio> SoundManager::GetAudio(Engine::AudioClip* audioClip) {
    if (auto found = GetMusicAudio(audioClip)) return found;
    if (auto found = GetSoundAudio(audioClip)) return found;
    return GetUISoundAudio(audioClip);
}

// Finding an entry does not mean that it is audible, since ended entries remain in the table. The
// same goes for the other lookups below.
std::shared_ptr<Audio> SoundManager::GetMusicAudio(int audioID) {
    return Find(musicAudio(), audioID);
}
std::shared_ptr<Audio> SoundManager::GetMusicAudio(Engine::AudioClip* audioClip) {
    return Find(musicAudio(), audioClip);
}
std::shared_ptr<Audio> SoundManager::GetSoundAudio(int audioID) {
    return Find(soundsAudio(), audioID);
}
std::shared_ptr<Audio> SoundManager::GetSoundAudio(Engine::AudioClip* audioClip) {
    return Find(soundsAudio(), audioClip);
}
std::shared_ptr<Audio> SoundManager::GetUISoundAudio(int audioID) {
    return Find(UISoundsAudio(), audioID);
}
std::shared_ptr<Audio> SoundManager::GetUISoundAudio(Engine::AudioClip* audioClip) {
    return Find(UISoundsAudio(), audioClip);
}

int SoundManager::PlayMusic(Engine::AudioClip* clip, float volume, bool loop, bool persist,
                            float fadeInSeconds, float fadeOutSeconds, float currentMusicfadeOutSeconds,
                            Engine::Transform* sourceTransform) {
    SoundState& state = SoundState::Shared();
    if (!clip) Engine::Log::Error(missingClip, Path());
    if (state.ignoreDuplicateMusic) {
        // Returning here leaves the current track untouched: it is not faded out, and the volume,
        // loop, persist and fade arguments of this call have no effect.
        if (const Audio* playing = Playing(state.musicAudio, clip)) return playing->audioID;
    }
    // This has to come before the new entry is added, or the new track would be stopped along with
    // the old ones.
    StopAllMusic(currentMusicfadeOutSeconds);
    // The transform comes from instance() and not from this object, so the entry is tied to the
    // remembered manager even when the call was made on another one.
    return Add(state.musicAudio,
               std::make_shared<Audio>(Audio::AudioType::Music, clip, loop, persist, volume, fadeInSeconds,
                                       fadeOutSeconds, sourceTransform, instance().GetTransform()));
}

int SoundManager::PlaySound(Engine::AudioClip* clip, float volume, bool loop,
                            Engine::Transform* sourceTransform) {
    SoundState& state = SoundState::Shared();
    if (!clip) Engine::Log::Error(missingClip, Path());
    if (state.ignoreDuplicateSounds) {
        if (const Audio* playing = Playing(state.soundsAudio, clip)) return playing->audioID;
    }
    // Nothing is stopped first, so sounds overlap freely. Persist is fixed at false and both fades
    // at 0, which means a sound starts and stops without fading and does not outlive a scene load.
    return Add(state.soundsAudio, std::make_shared<Audio>(Audio::AudioType::Sound, clip, loop, false, volume,
                                                          0, 0, sourceTransform, instance().GetTransform()));
}

int SoundManager::PlayUISound(Engine::AudioClip* clip, float volume) {
    SoundState& state = SoundState::Shared();
    if (!clip) Engine::Log::Error(missingClip, Path());
    if (state.ignoreDuplicateUISounds) {
        if (const Audio* playing = Playing(state.UISoundsAudio, clip)) return playing->audioID;
    }
    // Interface sounds have no loop option and no source transform, so null is passed for the
    // latter.
    return Add(state.UISoundsAudio,
               std::make_shared<Audio>(Audio::AudioType::UISound, clip, false, false, volume, 0, 0, nullptr,
                                       instance().GetTransform()));
}

// The fade time applies to music only; the other two kinds stop with the fade-out their entries
// were made with, which is 0.
void SoundManager::StopAll(float fadeOutSeconds) {
    StopAllMusic(fadeOutSeconds);
    StopAllSounds();
    StopAllUISounds();
}

void SoundManager::StopAllMusic(float fadeOutSeconds) {
    ForEach(musicAudio(), [fadeOutSeconds](Audio& audio) {
        // A positive time replaces the entry's own fade-out and stays in it afterwards:
        // StopAllMusic(3) turns a fade-out of 1 into 3. Zero or a negative time, such as the -1 of
        // the overload without arguments, keeps the entry's own. It is set before Stop() so that
        // it is in place when the stop begins.
        if (fadeOutSeconds > 0) audio.fadeOutSeconds = fadeOutSeconds;
        audio.Stop();
    });
}

void SoundManager::StopAllSounds() {
    ForEach(soundsAudio(), [](Audio& audio) { audio.Stop(); });
}
void SoundManager::StopAllUISounds() {
    ForEach(UISoundsAudio(), [](Audio& audio) { audio.Stop(); });
}
void SoundManager::PauseAll() {
    PauseAllMusic();
    PauseAllSounds();
    PauseAllUISounds();
}
void SoundManager::PauseAllMusic() {
    ForEach(musicAudio(), [](Audio& audio) { audio.Pause(); });
}
void SoundManager::PauseAllSounds() {
    ForEach(soundsAudio(), [](Audio& audio) { audio.Pause(); });
}
void SoundManager::PauseAllUISounds() {
    ForEach(UISoundsAudio(), [](Audio& audio) { audio.Pause(); });
}
// Resume() reaches every entry of the three tables, including those that were paused singly or by
// kind and not through PauseAll().
void SoundManager::ResumeAll() {
    ResumeAllMusic();
    ResumeAllSounds();
    ResumeAllUISounds();
}
void SoundManager::ResumeAllMusic() {
    ForEach(musicAudio(), [](Audio& audio) { audio.Resume(); });
}
void SoundManager::ResumeAllSounds() {
    ForEach(soundsAudio(), [](Audio& audio) { audio.Resume(); });
}
void SoundManager::ResumeAllUISounds() {
    ForEach(UISoundsAudio(), [](Audio& audio) { audio.Resume(); });
}

float SoundManager::globalVolume() {
    return SoundState::Shared().vol;
}
// The value is stored as given, without clamping, and reaches the settings only at the next
// Save(). The other volume setters work the same way.
void SoundManager::SetglobalVolume(float value) {
    SoundState::Shared().vol = value;
}
float SoundManager::globalMusicVolume() {
    return SoundState::Shared().musicVol;
}
void SoundManager::SetglobalMusicVolume(float value) {
    SoundState::Shared().musicVol = value;
}
float SoundManager::globalSoundsVolume() {
    return SoundState::Shared().soundsVol;
}
void SoundManager::SetglobalSoundsVolume(float value) {
    SoundState::Shared().soundsVol = value;
}
float SoundManager::globalUISoundsVolume() {
    return SoundState::Shared().UISoundsVol;
}
void SoundManager::SetglobalUISoundsVolume(float value) {
    SoundState::Shared().UISoundsVol = value;
}
// Muting has no flag of its own: a volume of exactly 0 is what counts as muted, however it was
// set, and it is saved like any other volume. The four checks are independent, so this is false
// when each kind is muted but the overall volume is 1.
bool SoundManager::MuteAll() {
    return globalVolume() == 0;
}
void SoundManager::SetMuteAll(bool mute) {
    SetglobalVolume(mute ? 0 : 1);
}
bool SoundManager::MuteMusic() {
    return globalMusicVolume() == 0;
}
void SoundManager::SetMuteMusic(bool mute) {
    SetglobalMusicVolume(mute ? 0 : 1);
}
bool SoundManager::MuteSound() {
    return globalSoundsVolume() == 0;
}
void SoundManager::SetMuteSound(bool mute) {
    SetglobalSoundsVolume(mute ? 0 : 1);
}
bool SoundManager::MuteUISound() {
    return globalUISoundsVolume() == 0;
}
void SoundManager::SetMuteUISound(bool mute) {
    SetglobalUISoundsVolume(mute ? 0 : 1);
}
bool SoundManager::ignoreDuplicateMusic() {
    return SoundState::Shared().ignoreDuplicateMusic;
}
void SoundManager::SetignoreDuplicateMusic(bool ignore) {
    SoundState::Shared().ignoreDuplicateMusic = ignore;
}
bool SoundManager::ignoreDuplicateSounds() {
    return SoundState::Shared().ignoreDuplicateSounds;
}
void SoundManager::SetignoreDuplicateSounds(bool ignore) {
    SoundState::Shared().ignoreDuplicateSounds = ignore;
}
bool SoundManager::ignoreDuplicateUISounds() {
    return SoundState::Shared().ignoreDuplicateUISounds;
}
void SoundManager::SetignoreDuplicateUISounds(bool ignore) {
    SoundState::Shared().ignoreDuplicateUISounds = ignore;
}

// Hands out the live table and not a copy, so changes made through it affect playback. Being
// static, it can be called without a manager, and the first call creates the state.
SoundManager::AudioTable& SoundManager::musicAudio() {
    return SoundState::Shared().musicAudio;
}
SoundManager::AudioTable& SoundManager::soundsAudio() {
    return SoundState::Shared().soundsAudio;
}
SoundManager::AudioTable& SoundManager::UISoundsAudio() {
    return SoundState::Shared().UISoundsAudio;
}
bool SoundManager::HasFocus() {
    return SoundState::Shared().focused;
}
// The first id of a run is 0, then 1 and so on, so 0 is a valid id and cannot stand for "no
// entry".
int SoundManager::NextAudioId() {
    return SoundState::Shared().audioCounter++;
}

}  // namespace GameCore
