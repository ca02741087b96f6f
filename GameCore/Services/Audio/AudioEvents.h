#pragma once
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Plays a clip on its entity's audio source and tells wiring when it starts (with its length in
/// seconds) and when it should have ended.
class AudioEvents : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioEvents>& type);

    /// Plays the clip the source holds.
    void Play();
    /// A missing clip is logged and plays nothing. The end is raised after the clip's length plus
    /// this frame, in scaled time, whether or not the sound was cut short.
    void Play(Engine::AudioClip* clip);

    Engine::AudioSource* aSource();

private:
    Engine::Ref<Engine::AudioSource> _aSource;
    WiredEventFloat OnStartPlay;
    WiredEvent OnComplete;
};

}  // namespace GameCore
