#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Tests {

/// Writes down what wires bring it, with the scaled time at which each came.
class ServiceProbe : public Engine::Component {
public:
    static void Describe(Engine::Type<ServiceProbe>& type);

    void Hear(std::string what);
    void Hear(float value);
    void HearNothing() { Hear(std::string("-")); }

    std::vector<std::string> heard;
    std::vector<double> times;
};

void RegisterServiceProbe();

/// A silent clip of that many seconds at 8000 frames a second, made in code.
std::unique_ptr<Engine::AudioClip> SilentClip(float seconds, const std::string& name = "Clip");

}  // namespace Tests
