/*
 * Advances the enabled sources once a frame as heard from the first live listener. The system is
 * made on first use and hung on the Input phase. Sources and listeners enter and leave its two
 * lists as they are enabled and disabled, and each source gets its offset turned into the
 * listener's own axes.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

AudioSystem* running = nullptr;

template <class T>
void Forget(std::vector<Ref<T>>& list, const T& item) {
    // Sweeps out dead references too. Run before each add, it prevents duplicates and moves an
    // item added again to the end.
    std::erase_if(list, [&item](const Ref<T>& ref) { return !ref || ref.Get() == &item; });
}

}  // namespace

AudioSystem& AudioSystem::ForRun() {
    if (running) return *running;
    // The phase's work owns the system, so it goes with the run.
    std::shared_ptr<AudioSystem> system(new AudioSystem);
    // A plain pointer, which does not keep the system alive; the callback's shared pointer does.
    running = system.get();
    Runtime::Current().OnPhase(FramePhase::Input, [system] { system->Advance(Time::UnscaledDeltaTime()); });
    return *system;
}

AudioSystem* AudioSystem::Running() {
    return running;
}

AudioSystem::~AudioSystem() {
    // Lets the next ForRun build a new system and keeps Running from returning a destroyed one.
    if (running == this) running = nullptr;
}

void AudioSystem::Add(AudioSource& source) {
    Forget(_sources, source);
    _sources.emplace_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    Forget(_sources, source);
}

void AudioSystem::Add(AudioListener& listener) {
    Forget(_listeners, listener);
    _listeners.emplace_back(&listener);
}

void AudioSystem::Remove(AudioListener& listener) {
    Forget(_listeners, listener);
}

void AudioSystem::Advance(float seconds) {
    glm::vec3 ears(0.0f);
    // The identity rotation, with w first: without a live listener, offsets keep the world's axes.
    glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    for (const Ref<AudioListener>& listener : _listeners) {
        if (AudioListener* live = listener.Get()) {
            ears = live->GetTransform().Position();
            facing = live->GetTransform().Rotation();
            break;
        }
    }
    // Undoes the listener's turn, so a sound's direction is relative to its facing. A rotation
    // keeps lengths, so the distance below can use the unturned offset.
    const glm::quat toListener = glm::inverse(facing);
    // A copy: a source may stop, and so leave the list, as its clip ends.
    const std::vector<Ref<AudioSource>> sources = _sources;
    for (const Ref<AudioSource>& source : sources) {
        AudioSource* live = source.Get();
        if (!live) continue;
        const glm::vec3 offset = live->GetTransform().Position() - ears;
        live->Advance(seconds, toListener * offset, glm::length(offset));
    }
}

}  // namespace Engine
