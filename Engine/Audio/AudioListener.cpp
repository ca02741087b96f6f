/*
 * Keeps the listener in the run's AudioSystem while it is enabled; disabling never creates a
 * system.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/AudioSystem.h"

namespace Engine {

void AudioListener::Enabled() {
    AudioSystem::ForRun().Add(*this);
}

void AudioListener::Disabled() {
    if (AudioSystem* system = AudioSystem::Running()) system->Remove(*this);
}

}  // namespace Engine
