#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class AudioListener;
class AudioSource;

/// The run's playing sources and listeners, advanced once a frame in the input step. It joins the
/// run when the first source or listener is enabled and ends with the run.
class AudioSystem {
public:
    /// The running engine's, made on first use.
    static AudioSystem& ForRun();
    /// The running engine's, or null when none was made.
    static AudioSystem* Running();
    ~AudioSystem();

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    void Add(AudioListener& listener);
    void Remove(AudioListener& listener);

    /// Moves every source's clock on by real seconds.
    void Advance(float seconds);

private:
    AudioSystem() = default;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
};

}  // namespace Engine
