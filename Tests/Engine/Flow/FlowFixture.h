#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Types/Register.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// A component for routines, delayed calls, tweens and watches to live on. With `noting` it writes its
/// per-frame hooks to the journal, stamped with the frame.
class FlowHost : public Engine::Component {
public:
    static void Describe(Engine::Type<FlowHost>& type);

    void EveryFrame() override;
    void LateFrame() override;

    void Tick() {
        ++ticks;
        ++allTicks;
    }
    void Fail();
    void Add(int amount) { ticks += amount; }

    int ticks = 0;
    bool noting = false;
    /// Runs in EveryFrame.
    std::function<void()> onFrame;
    /// Every host's ticks since the test began: counts calls that should not happen to a host that went.
    static int allTicks;
};

/// Writes to the journal when it goes: shows when a routine's locals are destructed.
struct Farewell {
    std::string what;
    ~Farewell() { Journal().push_back(what); }
};

/// Whether the log has an error line holding every part.
bool HasErrorLine(const std::string& log, std::initializer_list<std::string> parts);

/// Journal line stamped with the frame: "3 every".
void Note(const std::string& what);

/// A running headless engine with an empty live scene.
class FlowTest : public EngineTest {
protected:
    FlowTest();
    FlowHost& MakeHost(const std::string& name);
    /// The standard error a piece of work wrote.
    static std::string ErrorsOf(const std::function<void()>& work);
};

}  // namespace Tests
