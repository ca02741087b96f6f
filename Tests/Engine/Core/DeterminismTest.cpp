/*
 * Plays the same scene several times and compares what its components saw. Each entry joins a
 * probe's name, a random draw and the clock, so a change in order, randomness or timing shows up.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/Time.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class DeterminismTest : public EngineTest {
protected:
    DeterminismTest() { RegisterProbeTypes(); }

    /// A few seconds of a scene whose components draw random numbers and read the clocks.
    std::vector<std::string> Run(uint64_t seed) {
        Start(false, seed).LoadScene("Main");
        std::vector<std::string> seen;
        for (const char* path : {"/A", "/B"}) {
            Engine().ActiveScene().Find(path)->GetComponent<Probe>()->onFrame = [&seen](Probe& self) {
                auto& runtime = Engine::Runtime::Current();
                seen.push_back(self.Name() + " " + std::to_string(runtime.GetRandom().Range(0, 1000)) + " " +
                               std::to_string(Engine::Time::Now()));
            };
        }
        Frames(180);
        // The hooks hold a reference to the local list, so the run must end before this function
        // returns.
        Stop();
        return seen;
    }
};

TEST_F(DeterminismTest, TheSameSeedGivesTheSameRun) {
    Write("Scenes/Main.yaml",
          "entities: [{name: A, components: [{Probe: {}}]}, {name: B, components: [{Probe: {}}]}]");
    std::vector<std::string> first = Run(42);
    // 180 frames with two probes give 360 entries.
    ASSERT_EQ(first.size(), 360u);
    EXPECT_EQ(Run(42), first);
    // Without this check a generator that ignored its seed would pass.
    EXPECT_NE(Run(43), first);
}

}  // namespace
}  // namespace Tests
