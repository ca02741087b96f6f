#include "GameCore/Services/Audio/AudioEvents.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Utilities/Tools.h"

namespace GameCore {

void AudioEvents::Describe(Engine::Type<AudioEvents>& type) {
    type.Field("_aSource", &AudioEvents::_aSource)
        .Field("OnStartPlay", &AudioEvents::OnStartPlay)
        .Field("OnComplete", &AudioEvents::OnComplete)
        .Operation("Play", static_cast<void (AudioEvents::*)()>(&AudioEvents::Play))
        .Operation("Play", static_cast<void (AudioEvents::*)(Engine::AudioClip*)>(&AudioEvents::Play))
        .Property("aSource", &AudioEvents::aSource);
}

Engine::AudioSource* AudioEvents::aSource() {
    if (!_aSource) _aSource = GetEntity().GetComponent<Engine::AudioSource>();
    return _aSource.Get();
}

void AudioEvents::Play() {
    Play(Engine::Ref<Engine::AudioSource>(aSource())->Clip());
}

void AudioEvents::Play(Engine::AudioClip* clip) {
    if (!clip) {
        Engine::Log::Error("clip is Null", Path());
        return;
    }
    Engine::Ref<Engine::AudioSource> source(aSource());
    source->SetClip(clip);
    OnStartPlay.Invoke(clip->Length());
    Tools::DelayAction(*this, clip->Length() + Engine::Time::DeltaTime(), [this] { OnComplete.Invoke(); });
    source->Play();
}

}  // namespace GameCore
