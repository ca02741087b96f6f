/*
 * Keeps named decibel values and turns them into linear gain factors. Setting a parameter changes
 * just the stored number. A group looks its volume up by name in its mixer each time its gain is
 * asked for and multiplies in its parents' factors, so a change takes effect without any notice
 * being sent.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Log/Log.h"

namespace Engine {

void MixerParameter::Describe(Type<MixerParameter>& type) {
    type.Field("name", &MixerParameter::name).Field("value", &MixerParameter::value);
}

// What data may reach:
//   _parameters        the exposed values
//   SetFloat(name, dB)
void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("_parameters", &AudioMixer::_parameters).Operation("SetFloat", &AudioMixer::SetFloat);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    // If a name occurs twice, the first entry is the one set here and read by GetFloat.
    for (MixerParameter& parameter : _parameters) {
        if (parameter.name != name) continue;
        parameter.value = decibels;
        return true;
    }
    Log::Error("the mixer has no parameter '" + name + "'", Path());
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    for (const MixerParameter& parameter : _parameters) {
        if (parameter.name != name) continue;
        decibels = parameter.value;
        return true;
    }
    return false;
}

float AudioMixer::Decibels(std::string_view name) const {
    float value = 0;
    GetFloat(name, value);
    return value;
}

bool AudioMixer::Has(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [name](const MixerParameter& parameter) { return parameter.name == name; });
}

float AudioMixer::Gain(float decibels) {
    if (!(decibels > -80.0f)) return 0.0f;  // NaN too
    // Twenty decibels are a factor of ten: -20 gives 0.1, 0 gives 1, and anything above 20 is held
    // at 10.
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("_mixer", &AudioMixerGroup::_mixer)
        .Field("_volume", &AudioMixerGroup::_volume)
        .Field("_parent", &AudioMixerGroup::_parent);
}

void AudioMixerGroup::Validated() {
    // Only reported: the group stays usable, and its own factor is then 1.
    if (!_volume.empty() && (!_mixer || !_mixer->Has(_volume)))
        Log::Error("the group's volume '" + _volume + "' is not a parameter of its mixer", Path());
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Bounded, so a group that is its own ancestor cannot hang the frame.
    const AudioMixerGroup* group = this;
    // Multiplying factors adds decibels: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01, or -40
    // dB. Sixteen groups count at most, this one included.
    for (int depth = 0; group && depth < 16; ++depth) {
        if (group->_mixer && !group->_volume.empty())
            gain *= AudioMixer::Gain(group->_mixer->Decibels(group->_volume));
        group = group->_parent.Get();
    }
    return gain;
}

}  // namespace Engine
