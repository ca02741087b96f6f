#pragma once
#include <memory>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "GameCore/Services/Sound/SoundManager.h"

namespace GameCore {

/// What every sound manager of a run shares. Held in the run's assets, so it ends with the run.
/// A manager it makes lives in a scene of its own, which scene loads leave alone, so persistent
/// music plays on; that scene's entities are destroyed when the state is disabled at quit.
class SoundState : public Engine::Asset {
public:
    void Disabled() override;
    /// A new entity in the kept scene.
    Engine::Entity& CreateKeptEntity(std::string name);

    /// The run's state. Its first use makes it with every volume at 1, then finds or makes the
    /// manager and initialises it.
    static SoundState& Shared();

    Engine::Ref<SoundManager> _instance;
    float vol = 1;
    float musicVol = 1;
    float soundsVol = 1;
    float UISoundsVol = 1;
    SoundManager::AudioTable musicAudio;
    SoundManager::AudioTable soundsAudio;
    SoundManager::AudioTable UISoundsAudio;
    bool initialized = false;
    bool ignoreDuplicateMusic = false;
    bool ignoreDuplicateSounds = false;
    bool ignoreDuplicateUISounds = false;
    int audioCounter = 0;
    bool focused = true;

private:
    std::unique_ptr<Engine::Scene> _kept;
};

}  // namespace GameCore
