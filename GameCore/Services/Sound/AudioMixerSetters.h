#pragma once
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Curve.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/References.h"

// Components that follow a float variable every frame with a mixer parameter or a source.

namespace GameCore {

/// Writes Curve(where the variable lies between Min and Max) to a mixer parameter.
class AudioParameterSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioParameterSetter>& type);
    void EveryFrame() override;

private:
    Engine::Ref<Engine::AudioMixer> Mixer;
    std::string ParameterName;
    Engine::Ref<FloatVariable> Variable;
    FloatReference Min;
    FloatReference Max;
    Engine::Curve Curve;
};

/// Writes the variable, a volume factor, to a mixer parameter in decibels: 20 log10(v), or -80 for
/// silence.
class AudioVolumeSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioVolumeSetter>& type);
    void EveryFrame() override;
    static float Decibels(float volume);

private:
    Engine::Ref<Engine::AudioMixer> Mixer;
    std::string ParameterName;
    Engine::Ref<FloatVariable> Variable;
};

/// Plays its source while the variable is below the threshold and stops it otherwise, such as a
/// heartbeat while health is low.
class VariableAudioTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<VariableAudioTrigger>& type);
    void EveryFrame() override;

private:
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Ref<FloatVariable> Variable;
    FloatReference LowThreshold;
};

}  // namespace GameCore
