/*
 * Reads a clip's samples from a WAVE file when the asset is validated and gives the sound device a
 * copy on demand. The decoded samples are the master; the device buffer is derived from them, made
 * late, and dropped when they are replaced or the clip is destroyed.
 */
#include "Engine/Audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "Engine/Audio/SoundDevice.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

// What data may reach:
//   _file                       the sound file under Resources/
//   length, samples, frequency, channels   read only
void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("_file", &AudioClip::_file)
        .Property("length", &AudioClip::Length)
        .Property("samples", &AudioClip::Samples)
        .Property("frequency", &AudioClip::Frequency)
        .Property("channels", &AudioClip::Channels);
}

AudioClip::~AudioClip() {
    SoundDevice::DeleteBuffer(_buffer);
}

void AudioClip::SetSound(PcmSound sound) {
    SoundDevice::DeleteBuffer(_buffer);
    // Zero makes DeviceBuffer upload the new samples on its next call; the old id would name a
    // deleted buffer.
    _buffer = 0;
    _sound = std::move(sound);
}

void AudioClip::Validated() {
    if (Path().empty() || _sound.channels != 0) return;  // made in code
    // With no _file, the clip at Sounds/Coin reads Sounds/Coin.wav.
    const std::string file = _file.empty() ? Path() + ".wav" : _file;
    const std::filesystem::path resources =
        Runtime::Exists() ? Runtime::Current().GetOptions().resources : std::filesystem::path("Resources");
    const std::filesystem::path full = resources / file;
    std::ifstream in(full, std::ios::binary);
    try {
        if (!in) throw std::runtime_error("no such file");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        SetSound(ReadWav(bytes.str()));
    } catch (const std::exception& e) {
        SetSound({});
        Log::Error("cannot read the sound Resources/" + file + ": " + e.what() + "; the clip stays silent",
                   Path());
    }
}

uint32_t AudioClip::DeviceBuffer() {
    // Without a device the id stays 0, and the next call tries again.
    if (!_buffer && SoundDevice::Open()) _buffer = SoundDevice::CreateBuffer(_sound);
    return _buffer;
}

}  // namespace Engine
