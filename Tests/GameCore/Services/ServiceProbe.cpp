/*
 * Records what wired events send and makes silent clips in memory. Every way in ends at the text
 * form of Hear, which adds to heard and times together, so the same index in both belongs to one
 * call.
 */
#include "Tests/GameCore/Services/ServiceProbe.h"

#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "Engine/Values/Format.h"

namespace Tests {

void ServiceProbe::Describe(Engine::Type<ServiceProbe>& type) {
    // The casts pick one overload each, since the bare name would be ambiguous; both are
    // registered as "Hear".
    type.Operation("Hear", static_cast<void (ServiceProbe::*)(std::string)>(&ServiceProbe::Hear))
        .Operation("Hear", static_cast<void (ServiceProbe::*)(float)>(&ServiceProbe::Hear))
        .Operation("HearNothing", &ServiceProbe::HearNothing);
}

void ServiceProbe::Hear(std::string what) {
    heard.push_back(std::move(what));
    times.push_back(Engine::Time::Now());
}

void ServiceProbe::Hear(float value) {
    Hear(Engine::Format("{0}", value));
}

void RegisterServiceProbe() {
    static const bool done = [] {
        Engine::Register<ServiceProbe>("Tests.ServiceProbe");
        return true;
    }();
    (void)done;
}

std::unique_ptr<Engine::AudioClip> SilentClip(float seconds, const std::string& name) {
    auto clip = std::make_unique<Engine::AudioClip>();
    clip->SetName(name);
    Engine::PcmSound sound;
    sound.channels = 1;
    sound.sampleRate = 8000;
    sound.bitsPerSample = 8;
    // One byte is one frame here, and 0x80 is the midpoint of unsigned 8-bit sound, so half a
    // second becomes 4000 silent bytes.
    sound.data.assign(static_cast<size_t>(seconds * 8000), 0x80);
    clip->SetSound(std::move(sound));
    return clip;
}

}  // namespace Tests
