#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// One exposed value of a mixer, in decibels.
struct MixerParameter {
    static void Describe(Type<MixerParameter>& type);
    std::string name;
    float value = 0;
};

/// Named volume settings in decibels that groups of sources listen to; the game turns music or
/// sounds down through them.
///
///     Engine.AudioMixer: {_parameters: [{name: musicVol, value: 0}, {name: soundsVol, value: 0}]}
class AudioMixer : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// False (and an error line) for a name the mixer does not expose.
    bool SetFloat(const std::string& name, float decibels);
    /// False when the name is not exposed; `decibels` is left as it was then.
    bool GetFloat(std::string_view name, float& decibels) const;
    /// The value or, for an unknown name, 0 dB.
    float Decibels(std::string_view name) const;
    bool Has(std::string_view name) const;

    /// A gain factor from decibels; -80 dB and below is silence.
    static float Gain(float decibels);

private:
    std::vector<MixerParameter> _parameters;
};

/// A group of sources whose volume follows one mixer parameter and the group above it.
///
///     Engine.AudioMixerGroup: {_mixer: $Audio/Main, _volume: musicVol, _parent: $Audio/Master}
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    void Validated() override;
    /// The product of this group's and its parents' gains.
    float Gain() const;

private:
    Ref<AudioMixer> _mixer;
    std::string _volume;  // the mixer parameter; empty: 0 dB
    Ref<AudioMixerGroup> _parent;
};

}  // namespace Engine
