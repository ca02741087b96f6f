/*
 * Makes the sound enum, the manager and the three variable-driven components known to the engine
 * under fixed string names, with the enum's values paired with their own names, so that they can
 * be referred to by those strings.
 */
#include "GameCore/Services/Sound/RegisterSoundTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Sound/AudioMixerSetters.h"
#include "GameCore/Services/Sound/SoundManager.h"

namespace GameCore {

void RegisterSoundTypes() {
    using Engine::Register;
    using Type = Audio::AudioType;
    Engine::Enums::Add<Type>("GameCore.Audio.AudioType",
                             {{"Music", Type::Music}, {"Sound", Type::Sound}, {"UISound", Type::UISound}});
    Register<SoundManager>("GameCore.SoundManager");
    Register<AudioParameterSetter>("GameCore.AudioParameterSetter");
    Register<AudioVolumeSetter>("GameCore.AudioVolumeSetter");
    Register<VariableAudioTrigger>("GameCore.VariableAudioTrigger");
}

}  // namespace GameCore
