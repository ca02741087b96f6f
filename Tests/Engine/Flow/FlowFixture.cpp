/*
 * Supplies the host component, journal notes and log helpers for tests of routines and delayed
 * calls. The fixture registers the host, clears shared state and starts the engine, after which
 * MakeHost adds hosts to the active scene. ErrorsOf turns logged errors into text that
 * HasErrorLine can search.
 */
#include "Tests/Engine/Flow/FlowFixture.h"

#include "Engine/Log/LogCapture.h"
#include "Tests/Support/LogGuard.h"

#include <sstream>
#include <stdexcept>

#include "Engine/Runtime/Time.h"

namespace Tests {

int FlowHost::allTicks = 0;

void FlowHost::Describe(Engine::Type<FlowHost>& type) {
    type.Operation("Tick", &FlowHost::Tick)
        .Operation("Fail", &FlowHost::Fail)
        .Operation("Add", &FlowHost::Add);
}

void FlowHost::EveryFrame() {
    if (noting) Note("every");
    if (onFrame) onFrame();
}

void FlowHost::LateFrame() {
    if (noting) Note("late");
}

void FlowHost::Fail() {
    // Counted before the throw, so tests can tell how often a failing call was made.
    ++ticks;
    throw std::runtime_error("tick failed");
}

void Note(const std::string& what) {
    // The frame number in front lets a test check the frame as well as the order.
    Journal().push_back(std::to_string(Engine::Time::FrameCount()) + " " + what);
}

// All parts must stand on the same line. Later lines of a message that spans several lack the
// prefix and are passed over.
bool HasErrorLine(const std::string& log, std::initializer_list<std::string> parts) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("error:")) continue;
        bool all = true;
        for (const std::string& part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

FlowTest::FlowTest() {
    static const bool registered = [] {
        Engine::Register<FlowHost>("Tests.FlowHost");
        return true;
    }();
    (void)registered;
    Journal().clear();
    // A static outlives each test, so it is reset here before the engine starts.
    FlowHost::allTicks = 0;
    Start();
}

FlowHost& FlowTest::MakeHost(const std::string& name) {
    return *Engine().ActiveScene().CreateEntity(name).AddComponent<FlowHost>();
}

std::string FlowTest::ErrorsOf(const std::function<void()>& work) {
    // Declared before the capture and so destroyed after it, which keeps errors allowed until
    // capturing has ended.
    AllowLogErrors allow;
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    work();
    std::string errors;
    for (const Engine::LogLine& line : capture.Lines()) {
        if (line.level == Engine::LogLevel::Error) errors += "error: " + line.text + "\n";
    }
    return errors;
}

}  // namespace Tests
