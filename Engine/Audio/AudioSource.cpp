/*
 * Runs a clock in software for each sound and has the device voices follow it. Play and
 * PlayOneShot fill a Playback and start a voice for it; AudioSystem then calls Advance, which
 * moves the clocks, ends what has run out and sends gain and place to the device. Whether
 * something is playing is judged from these clocks and flags alone, never from the device. The
 * main clip and the one-shots share one pause flag, pitch and loudness.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundDevice.h"

namespace Engine {

// What data may reach:
//   fields   _clip _output _volume _pitch _loop _playOnAwake _mute _spatialBlend _minDistance _maxDistance
//   calls    Play PlayOneShot(clip) PlayOneShot(clip, volumeScale) Stop Pause UnPause
//   properties clip volume pitch loop spatialBlend mute playOnAwake minDistance maxDistance
//              outputAudioMixerGroup time, and isPlaying to read
void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("_clip", &AudioSource::_clip)
        .Field("_output", &AudioSource::_output)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Field("_mute", &AudioSource::_mute)
        .Field("_spatialBlend", &AudioSource::_spatialBlend)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", static_cast<void (AudioSource::*)(AudioClip*)>(&AudioSource::PlayOneShot))
        .Operation("PlayOneShot",
                   static_cast<void (AudioSource::*)(AudioClip*, float)>(&AudioSource::PlayOneShot))
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause)
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance)
        .Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance)
        .Property("outputAudioMixerGroup", &AudioSource::Output, &AudioSource::SetOutput)
        .Property("time", &AudioSource::Time, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::IsPlaying);
}

AudioSource::DeviceVoice& AudioSource::DeviceVoice::operator=(DeviceVoice&& other) noexcept {
    // Moving onto itself would delete the very voice to be kept. The exchange leaves 0 behind, so
    // the other's destructor does not delete the voice now held here; erasing one-shots from their
    // vector relies on this.
    if (this != &other) {
        SoundDevice::DeleteVoice(id);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

AudioSource::DeviceVoice::~DeviceVoice() {
    SoundDevice::DeleteVoice(id);
}

void AudioSource::Enabled() {
    AudioSystem::ForRun().Add(*this);
    if (_playOnAwake) Play();
}

void AudioSource::Disabled() {
    // Stopped before leaving the system, because nothing calls Advance afterwards and a clip still
    // marked as playing would never end.
    Stop();
    // Running instead of ForRun, so that disabling a source while a run is torn down does not
    // create a new system.
    if (AudioSystem* system = AudioSystem::Running()) system->Remove(*this);
}

void AudioSource::Play() {
    _paused = false;
    // The playback holds its own clip from here on: SetClip changes _clip alone, and the sound
    // under way goes on with the old one until the next Play.
    _main.clip = _clip;
    if (!_clip) {
        _main.playing = false;
        return;
    }
    // A time set while stopped is where it starts; a playing source starts over.
    if (_main.playing) _main.time = 0;
    _main.playing = true;
    StartVoice(_main, _loop);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) return;
    // Each shot has its own entry and voice, so shots overlap even when they use the same clip.
    // The reference holds only until the vector next grows.
    Playback& shot = _shots.emplace_back();
    shot.clip = clip;
    // With 0 as the first argument, NaN becomes 0 as well as negative scales.
    shot.volumeScale = std::max(0.0f, volumeScale);
    shot.playing = true;
    StartVoice(shot, false);
}

void AudioSource::StartVoice(Playback& playback, bool loop) {
    AudioClip* clip = playback.clip.Get();
    // Leaving here does not clear the playing flag, so without a device the clock still runs to
    // the clip's end.
    if (!clip || !SoundDevice::Open()) return;
    if (!playback.voice.id) playback.voice.id = SoundDevice::CreateVoice();
    // Set before Start, so the sound does not begin with the settings of an earlier one. The
    // distance in the loudness is that of the last Advance, and the place is the listener's own
    // until the next one.
    SoundDevice::Set(playback.voice.id, Loudness() * playback.volumeScale, _pitch, loop, glm::vec3(0.0f));
    SoundDevice::Start(playback.voice.id, clip->DeviceBuffer(), static_cast<float>(playback.time));
}

void AudioSource::Stop() {
    _paused = false;
    _main.playing = false;
    _main.time = 0;
    SoundDevice::Stop(_main.voice.id);
    // Destroying the entries deletes their voices, while the main voice is only stopped and kept
    // for the next Play.
    _shots.clear();
}

void AudioSource::Pause() {
    if (_paused) return;
    _paused = true;
    SoundDevice::Pause(_main.voice.id);
    for (Playback& shot : _shots)
        SoundDevice::Pause(shot.voice.id);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    // The main voice outlives its clip, so it is resumed only if that clip had not ended. The
    // shots need no such test, since finished ones are erased.
    if (_main.playing) SoundDevice::Resume(_main.voice.id);
    for (Playback& shot : _shots)
        SoundDevice::Resume(shot.voice.id);
}

bool AudioSource::IsPlaying() const {
    return !_paused && (_main.playing || !_shots.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = _main.clip ? _main.clip->Length() : (_clip ? _clip->Length() : 0.0f);
    // NaN and infinity become 0, and a time past the end is held at the length: 5 in a clip of 2
    // seconds becomes 2, where the next Advance ends or wraps a playing clip.
    _main.time = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, length);
    // A sounding voice is started again at the new time, because changing the clock alone would
    // leave the device where it was.
    if (_main.playing && !_paused) StartVoice(_main, _loop);
}

void AudioSource::SetClip(AudioClip* clip) {
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    _spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float distance) {
    _minDistance = std::max(0.0f, distance);
}

void AudioSource::SetMaxDistance(float distance) {
    _maxDistance = std::max(0.0f, distance);
}

float AudioSource::DistanceGain(float distance, float min, float max, float blend) {
    // Kept above zero, so that a minimum and a distance of 0 do not divide 0 by 0. The next line
    // keeps far from falling below near, which std::clamp requires of its bounds.
    const float near = std::max(min, 1e-3f);
    const float far = std::max(max, near);
    // With min 1 and max 500, a distance of 4 gives 0.25, and 1000 gives 1 / 500 = 0.002. At a
    // blend of 0.5 the former becomes 0.5 + 0.5 * 0.25 = 0.625.
    const float fall = near / std::clamp(distance, near, far);
    const float mix = std::clamp(blend, 0.0f, 1.0f);
    return (1.0f - mix) + mix * fall;
}

float AudioSource::Loudness() const {
    if (_mute) return 0.0f;
    const float group = _output ? _output->Gain() : 1.0f;
    // Clamped again although the setter does it, because data can write the field directly.
    return std::clamp(_volume, 0.0f, 1.0f) * group *
           DistanceGain(_distance, _minDistance, _maxDistance, _spatialBlend);
}

void AudioSource::Advance(float seconds, glm::vec3 fromListener, float distance) {
    // Stored even while paused, so a voice started later gets its gain from the current distance.
    _distance = distance;
    if (_paused) return;
    // At a pitch of 2, half a second moves the clock on by one; a negative pitch holds it still.
    const double step = static_cast<double>(seconds) * std::max(0.0f, _pitch);
    // Blend 0 puts the sound at the listener, which makes it flat; 0.5 puts it halfway along the
    // offset.
    const glm::vec3 place = fromListener * std::clamp(_spatialBlend, 0.0f, 1.0f);
    const float gain = Loudness();
    if (_main.playing) {
        const double length = _main.clip ? _main.clip->Length() : 0.0;
        _main.time += step;
        if (_main.time >= length) {
            // A clip that is gone or empty has length 0 and ends at once even when looping, which
            // also keeps fmod from dividing by zero.
            if (_loop && length > 0) {
                // Keeps the overshoot, so the loop does not drift: 2.3 in a clip of 2 seconds goes
                // on at 0.3, and a long frame may skip several rounds.
                _main.time = std::fmod(_main.time, length);
            } else {
                _main.playing = false;
                _main.time = 0;
                SoundDevice::Stop(_main.voice.id);
            }
        }
        // Sent every frame, so changes to volume, pitch or loop reach a voice that is already
        // sounding.
        SoundDevice::Set(_main.voice.id, gain, _pitch, _loop, place);
    }
    for (Playback& shot : _shots) {
        shot.time += step;
        shot.playing = shot.clip && shot.time < shot.clip->Length();
        SoundDevice::Set(shot.voice.id, gain * shot.volumeScale, _pitch, false, place);
    }
    // Erased after the loop, since removing entries during it would invalidate its iterators. Each
    // erased entry deletes its voice.
    std::erase_if(_shots, [](const Playback& shot) { return !shot.playing; });
}

}  // namespace Engine
