/*
 * Plays a clip on a pooled sound object at an entity's position and reports completion once the
 * clip's length has passed. Play takes an instance from the pool, sets up its audio source and
 * schedules a callback that returns the instance and calls OnComplete. OnComplete raises the wired
 * event first, then runs the callback stored by the two-argument Play.
 */
#include "GameCore/Services/Actions/PlayAudodestructSoundAction.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Utilities/Tools.h"

namespace GameCore {

void PlayAudodestructSoundAction::Describe(Engine::Type<PlayAudodestructSoundAction>& type) {
    type.Base<GameAction>()
        .Field("clip", &PlayAudodestructSoundAction::clip)
        .Field("pool", &PlayAudodestructSoundAction::pool)
        .Field("_3D", &PlayAudodestructSoundAction::_3D)
        .Field("_onComplete", &PlayAudodestructSoundAction::_onComplete)
        .Operation("Play", static_cast<void (PlayAudodestructSoundAction::*)(Engine::Entity*)>(
                               &PlayAudodestructSoundAction::Play));
}

void PlayAudodestructSoundAction::Play(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> at(entity);
    if (debug) {
        Engine::Log::Info("Play", Path());
        Engine::Log::Info(clip ? clip->Name() : "null", Path());
    }
    Engine::Ref<SpawnedObject> sound(pool->Pop("Sound", nullptr));
    sound->SetPosition(at->GetTransform().Position());
    Engine::Ref<Engine::AudioSource> source(sound->GetEntity().GetComponent<Engine::AudioSource>());
    source->SetClip(clip.Get());
    source->SetSpatialBlend(_3D ? 1.0f : 0.0f);
    source->Play();
    // Runs on the sound instance: deactivated before the end, it neither returns nor completes.
    Engine::Ref<PlayAudodestructSoundAction> self(this);
    // Without a clip the wait is zero. Both captures are Refs tested when the wait ends, since
    // either object may be gone by then.
    Tools::DelayAction(*sound, clip ? clip->Length() : 0.0f, [sound, self] {
        if (sound) sound->PushToPool();
        if (self) self->OnComplete();
    });
}

void PlayAudodestructSoundAction::Play(Engine::Entity* entity, std::function<void()> onComplete) {
    // Stored before Play starts, so it is in place whenever OnComplete runs.
    _onCompletePlay = std::move(onComplete);
    Play(entity);
}

void PlayAudodestructSoundAction::OnComplete() {
    _onComplete.Invoke();
    // The slot is emptied before the call, so the callback runs once, and a new one it stores by
    // calling Play again is kept.
    std::function<void()> once = std::exchange(_onCompletePlay, nullptr);
    if (once) once();
}

}  // namespace GameCore
