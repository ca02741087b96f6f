#include "GameCore/Services/Audio/RegisterAudioTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Audio/AudioEvents.h"
#include "GameCore/Services/Audio/SoundPitcher.h"
#include "GameCore/Services/Audio/Sounder.h"

namespace GameCore {

void RegisterAudioTypes() {
    using Engine::Register;
    Register<QuestEngine::SoundPitcher>("QuestEngine.SoundPitcher");
    Register<QuestEngine::Sounder>("QuestEngine.Sounder");
    Register<AudioEvents>("GameCore.AudioEvents");
}

}  // namespace GameCore
