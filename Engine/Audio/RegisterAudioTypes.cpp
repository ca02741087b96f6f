/*
 * Pairs each of the audio classes with the text name it is registered under; the name is a
 * separate literal, so renaming a class does not change it.
 */
#include "Engine/Audio/RegisterAudioTypes.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterAudioTypes() {
    Register<AudioClip>("Engine.AudioClip");
    Register<MixerParameter>("Engine.MixerParameter");
    Register<AudioMixer>("Engine.AudioMixer");
    Register<AudioMixerGroup>("Engine.AudioMixerGroup");
    Register<AudioSource>("Engine.AudioSource");
    Register<AudioListener>("Engine.AudioListener");
}

}  // namespace Engine
