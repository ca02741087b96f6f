#include "GameCore/Services/Audio/SoundPitcher.h"

#include "Engine/Core/Entity.h"

namespace QuestEngine {

void SoundPitcher::Describe(Engine::Type<SoundPitcher>& type) {
    type.Field("pitchStep", &SoundPitcher::pitchStep)
        .Field("stepCount", &SoundPitcher::stepCount)
        .Operation("UpPitch", &SoundPitcher::UpPitch)
        .Operation("DownPitch", &SoundPitcher::DownPitch)
        .Operation("ResetPitch", &SoundPitcher::ResetPitch)
        .Operation("Play", &SoundPitcher::Play)
        .Property("pitch", &SoundPitcher::pitch, &SoundPitcher::Setpitch)
        .Property("StepCout", &SoundPitcher::StepCout, &SoundPitcher::SetStepCout);
}

void SoundPitcher::Woken() {
    _source = GetEntity().GetComponent<Engine::AudioSource>();
}

void SoundPitcher::UpPitch() {
    Source().SetPitch(Source().Pitch() + pitchStep);
}

void SoundPitcher::DownPitch() {
    Source().SetPitch(Source().Pitch() - pitchStep);
}

void SoundPitcher::ResetPitch() {
    Source().SetPitch(1);
}

void SoundPitcher::Play(Engine::AudioClip* clip) {
    Source().PlayOneShot(clip);
}

float SoundPitcher::pitch() const {
    return Source().Pitch();
}

void SoundPitcher::Setpitch(float value) {
    Source().SetPitch(value);
}

void SoundPitcher::SetStepCout(int value) {
    stepCount = value;
    pitchStep = 2.0f / static_cast<float>(value);
}

Engine::AudioSource& SoundPitcher::Source() const {
    return *_source;
}

}  // namespace QuestEngine
