/*
 * Implements the probe component and counter asset that record their hooks in a shared journal,
 * and registers both with the engine so that scene text can name them.
 */
#include "Tests/Engine/Core/Probe.h"

namespace Tests {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// These names are what scene files and wires can use. onFrame is not among them, so tests set it
// in code.
void Probe::Describe(Engine::Type<Probe>& type) {
    type.Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("numbers", &Probe::numbers)
        .Field("other", &Probe::other)
        .Field("peer", &Probe::peer)
        .Field("asset", &Probe::asset)
        .Field("onFire", &Probe::onFire)
        .Operation("Add", &Probe::Add)
        .Operation("Ping", &Probe::Ping)
        .Operation("SetOther", &Probe::SetOther)
        .Operation("Fire", &Probe::Fire)
        .Operation("SetLabel", &Probe::SetLabel);
}

void Probe::EveryFrame() {
    // Calling an empty std::function would throw, and most probes have no hook set.
    if (onFrame) onFrame(*this);
}

void Probe::Note(const std::string& what) {
    Journal().push_back(GetEntity().Name() + " " + what);
}

void Counter::Describe(Engine::Type<Counter>& type) {
    type.Field("value", &Counter::value)
        .Field("next", &Counter::next)
        .Operation("Increment", &Counter::Increment);
}

void RegisterProbeTypes() {
    // The static's initialiser runs once per process, so every fixture may call this without
    // registering the types twice.
    static const bool done = [] {
        Engine::Register<Probe>("Tests.Probe");
        Engine::Register<Counter>("Tests.Counter");
        return true;
    }();
    (void)done;
}

}  // namespace Tests
