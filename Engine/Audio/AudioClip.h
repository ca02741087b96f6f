#pragma once
#include <cstdint>
#include <string>

#include "Engine/Audio/Wav.h"
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// A sound read from a WAVE file under Resources/ (8- or 16-bit PCM, mono or stereo). A plain
/// Resources/Sounds/Coin.wav is the clip `$Sounds/Coin`; a data file of the same name may name
/// another sound file:
///
///     # Resources/Sounds/Coin.yaml
///     Engine.AudioClip: {_file: Sounds/CoinLoud.wav}
///
/// A missing or broken file logs one error line and leaves a silent clip of length 0. The length
/// comes from the file, so it is right also when no sound device exists.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    ~AudioClip() override;

    /// A clip made in code from samples.
    void SetSound(PcmSound sound);
    const PcmSound& Sound() const { return _sound; }

    /// Seconds at a pitch of 1.
    float Length() const { return static_cast<float>(_sound.Seconds()); }
    int64_t Samples() const { return _sound.Frames(); }
    int Frequency() const { return _sound.sampleRate; }
    int Channels() const { return _sound.channels; }

    void Validated() override;

    /// The device's copy of the samples, made on first use; 0 without a device.
    uint32_t DeviceBuffer();

private:
    std::string _file;  // under Resources/
    PcmSound _sound;
    uint32_t _buffer = 0;
};

}  // namespace Engine
