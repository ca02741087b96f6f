#pragma once
#include <functional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Actions/GameAction.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace GameCore {

/// Plays a clip once from a pooled "Sound" instance at the entity; the instance returns itself when
/// the clip is over. One completion callback is held at a time: a second Play replaces it, and it
/// runs when the first of the sounds ends.
class PlayAudodestructSoundAction : public GameAction {
public:
    static void Describe(Engine::Type<PlayAudodestructSoundAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override { Play(entity); }
    void Invoke() override {}
    void Play(Engine::Entity* entity);
    void Play(Engine::Entity* entity, std::function<void()> onComplete);

    Engine::Ref<Engine::AudioClip> clip;
    Engine::Ref<PoolVariable> pool;
    bool _3D = true;
    WiredEvent _onComplete;

private:
    void OnComplete();

    std::function<void()> _onCompletePlay;
};

}  // namespace GameCore
