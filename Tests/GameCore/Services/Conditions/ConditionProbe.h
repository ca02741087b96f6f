#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Services/Conditions/EventVariableCodnitionComponent.h"
#include "GameCore/Services/Conditions/LogicResover.h"

namespace Tests {

/// Sends values into wired events and writes down, in order, what the wires bring back.
class ConditionProbe : public Engine::Component {
public:
    static void Describe(Engine::Type<ConditionProbe>& type);

    void Hear(std::string what) { heard.push_back(std::move(what)); }
    void Hear(bool value) { heard.push_back(value ? "true" : "false"); }

    GameCore::WiredEventBool bools;
    GameCore::WiredEventFloat floats;
    GameCore::WiredEventInt ints;
    std::vector<std::string> heard;
};

/// A fixed answer for the logic resolvers.
class Answer : public Engine::Component, public GameCore::ILogicElement {
public:
    static void Describe(Engine::Type<Answer>& type);
    bool Value() const override { return value; }
    bool value = false;
};

/// A kind of the variable event condition, as a game type would declare one.
using IntVariableEventCondition = GameCore::EventVariableCodnitionComponent<int, GameCore::IntVariable>;

void RegisterConditionProbeTypes();

/// A scene of /Probe, whose `source` event feeds DoCondition of the `type` on /Gate, written with
/// `fields` (lines of YAML, the later ones indented by ten spaces).
std::string ProbeAndGate(const std::string& source, const std::string& type, const std::string& fields);

}  // namespace Tests
