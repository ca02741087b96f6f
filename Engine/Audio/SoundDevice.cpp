#include "Engine/Audio/SoundDevice.h"

// OpenAL Soft mixes and plays the engine's voices on the system's sound output. It stays inside this
// file: the rest of the engine sees buffers and voices as numbers.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "Engine/Audio/Wav.h"
#include "Engine/Log/Log.h"

namespace Engine::SoundDevice {
namespace {

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    bool allowed = true;

    ~State() { Close(); }
    void Close() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }
};

State& state() {
    static State s;
    return s;
}

bool Ready() {
    return state().context != nullptr && state().allowed;
}

}  // namespace

bool Open() {
    State& s = state();
    if (!s.allowed) return false;
    if (s.context || s.tried) return s.context != nullptr;
    s.tried = true;
    s.device = alcOpenDevice(nullptr);
    if (!s.device) {
        Log::Info("no sound device: the game runs silent");
        return false;
    }
    s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        Log::Warning("the sound device would not start: the game runs silent");
        s.Close();
        return false;
    }
    // Distance is reckoned by the engine (see Set), so the device's own model is off.
    alDistanceModel(AL_NONE);
    return true;
}

void SetAllowed(bool allowed) {
    // An open device stays open, so the buffers made on it stay good; it is only left unused.
    // Allowing again lets a device that could not be opened be tried once more.
    State& s = state();
    s.allowed = allowed;
    if (allowed && !s.context) s.tried = false;
}

bool Allowed() {
    return state().allowed;
}

uint32_t CreateBuffer(const PcmSound& sound) {
    if (!Ready() || sound.data.empty()) return 0;
    ALenum format = sound.channels == 2 ? (sound.bitsPerSample == 16 ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8)
                                        : (sound.bitsPerSample == 16 ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8);
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, sound.data.data(), static_cast<ALsizei>(sound.data.size()),
                 sound.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void DeleteBuffer(uint32_t buffer) {
    if (Ready() && buffer) alDeleteBuffers(1, &buffer);
}

uint32_t CreateVoice() {
    if (!Ready()) return 0;
    ALuint voice = 0;
    alGetError();
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    return voice;
}

void DeleteVoice(uint32_t voice) {
    if (Ready() && voice) alDeleteSources(1, &voice);
}

void Start(uint32_t voice, uint32_t buffer, float offsetSeconds) {
    if (!Ready() || !voice || !buffer) return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_SEC_OFFSET, std::max(0.0f, offsetSeconds));
    alSourcePlay(voice);
}

void Pause(uint32_t voice) {
    if (Ready() && voice) alSourcePause(voice);
}

void Resume(uint32_t voice) {
    if (Ready() && voice) alSourcePlay(voice);
}

void Stop(uint32_t voice) {
    if (Ready() && voice) alSourceStop(voice);
}

void Set(uint32_t voice, float gain, float pitch, bool loop, glm::vec3 position) {
    if (!Ready() || !voice) return;
    alSourcef(voice, AL_GAIN, gain);
    // The device takes pitch only in (0, 4]; zero would be refused.
    alSourcef(voice, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // The device's space looks down -z.
    alSource3f(voice, AL_POSITION, position.x, position.y, -position.z);
}

}  // namespace Engine::SoundDevice
