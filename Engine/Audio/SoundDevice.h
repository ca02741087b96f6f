#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

struct PcmSound;

/// The sound card, behind the few calls the engine's sources need. It opens on first use; when
/// there is none, or sound is turned off, every call does nothing and Open() is false. The game's
/// clocks never ask the card: whether a sound still plays is the engine's own reckoning, so a run
/// with sound and one without behave alike.
///
/// Buffers hold a clip's samples; voices play one buffer each. Handles are plain numbers, 0 for none.
namespace SoundDevice {

/// Opens the device if allowed and not tried yet; true while one is open.
bool Open();
/// Headless runs and tests turn sound off; it is on until then. Allowing it again also tries once
/// more to open a device that could not be opened.
void SetAllowed(bool allowed);
bool Allowed();

uint32_t CreateBuffer(const PcmSound& sound);
void DeleteBuffer(uint32_t buffer);

uint32_t CreateVoice();
void DeleteVoice(uint32_t voice);
/// Starts the buffer from `offsetSeconds`.
void Start(uint32_t voice, uint32_t buffer, float offsetSeconds);
void Pause(uint32_t voice);
void Resume(uint32_t voice);
void Stop(uint32_t voice);
/// `position` is relative to the listener in the engine's space (x right, y up, z forward); the
/// gain already holds distance, volume and mixer, so the device does no attenuation of its own.
void Set(uint32_t voice, float gain, float pitch, bool loop, glm::vec3 position);

}  // namespace SoundDevice
}  // namespace Engine
