/*
 * Each of three components reads a shared float variable every frame and pushes the result
 * straight into audio: one through a curve, one as decibels, one by starting or stopping a source.
 * Nothing remembers the last value, so a mixer parameter is rewritten each frame, even when the
 * variable has not changed.
 */
#include "GameCore/Services/Sound/AudioMixerSetters.h"

#include <cmath>

#include "Engine/Values/Math.h"

namespace GameCore {

void AudioParameterSetter::Describe(Engine::Type<AudioParameterSetter>& type) {
    type.Field("Mixer", &AudioParameterSetter::Mixer)
        .Field("ParameterName", &AudioParameterSetter::ParameterName)
        .Field("Variable", &AudioParameterSetter::Variable)
        .Field("Min", &AudioParameterSetter::Min)
        .Field("Max", &AudioParameterSetter::Max)
        .Field("Curve", &AudioParameterSetter::Curve);
}

void AudioParameterSetter::EveryFrame() {
    const float where = Engine::InverseLerp(Min, Max, Variable->Value());
    Mixer->SetFloat(ParameterName, Curve.Evaluate(where));
}

void AudioVolumeSetter::Describe(Engine::Type<AudioVolumeSetter>& type) {
    type.Field("Mixer", &AudioVolumeSetter::Mixer)
        .Field("ParameterName", &AudioVolumeSetter::ParameterName)
        .Field("Variable", &AudioVolumeSetter::Variable);
}

// A factor of 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. Zero and negative factors take the
// fixed floor, since log10 has no finite result for them.
float AudioVolumeSetter::Decibels(float volume) {
    return volume > 0 ? 20 * std::log10(volume) : -80.0f;
}

void AudioVolumeSetter::EveryFrame() {
    Mixer->SetFloat(ParameterName, Decibels(Variable->Value()));
}

void VariableAudioTrigger::Describe(Engine::Type<VariableAudioTrigger>& type) {
    type.Field("AudioSource", &VariableAudioTrigger::AudioSource)
        .Field("Variable", &VariableAudioTrigger::Variable)
        .Field("LowThreshold", &VariableAudioTrigger::LowThreshold);
}

void VariableAudioTrigger::EveryFrame() {
    if (Variable->Value() < LowThreshold) {
        // Asking IsPlaying() first keeps a running source from restarting every frame; one that
        // ends by itself starts again while the value stays low.
        if (!AudioSource->IsPlaying()) AudioSource->Play();
    } else if (AudioSource->IsPlaying()) {
        AudioSource->Stop();
    }
}

}  // namespace GameCore
