/*
 * Makes the Recorder component usable from scene data and keeps the journal that its notes go
 * into. The operation names registered here are the ones that wires give in `call`. The journal
 * belongs to the whole process, so a test has to call Prepare before it loads a scene, or notes
 * from an earlier test remain.
 */
#include "Tests/GameCore/Foundation/Events/Recorder.h"

#include "Engine/Types/Register.h"
#include "Engine/Values/Format.h"

namespace Tests {

void Recorder::Describe(Engine::Type<Recorder>& type) {
    type.Operation("Say", &Recorder::Say)
        .Operation("TakeInt", &Recorder::TakeInt)
        .Operation("TakeFloat", &Recorder::TakeFloat)
        .Operation("TakeBool", &Recorder::TakeBool)
        .Operation("TakeWordAndInt", &Recorder::TakeWordAndInt)
        .Operation("TakeEntity", &Recorder::TakeEntity);
}

std::vector<std::string>& Recorder::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::Prepare() {
    static const bool registered = [] {
        Engine::Register<Recorder>("Tests.Recorder");
        return true;
    }();
    (void)registered;
    Journal().clear();
}

// Formatted with the invariant culture, so 0.5 is noted as "0.5" even where the local decimal sign
// is a comma.
void Recorder::TakeFloat(float value) {
    Note(Engine::Format(Engine::Culture::Invariant(), "{0}", value));
}

}  // namespace Tests
