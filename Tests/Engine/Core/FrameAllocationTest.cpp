/*
 * Fires wired events in running frames and checks that these allocate no memory. One wire leads to
 * a component and one to an asset, so both kinds of target are covered.
 */
#include <gtest/gtest.h>

#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class FrameAllocationTest : public EngineTest {
protected:
    FrameAllocationTest() { RegisterProbeTypes(); }
};

TEST_F(FrameAllocationTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    Write("Data/Counter.yaml", "Counter: {}");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: A
    components:
      - Probe:
          onFire:
            - {target: "/B:Probe", call: Add}
            - {target: $Data/Counter, call: Increment}
  - name: B
    components: [{Probe: {}}]
)");
    Start().LoadScene("Main");
    auto* a = Engine().ActiveScene().Find("/A")->GetComponent<Probe>();
    a->onFrame = [](Probe& self) { self.Fire(); };
    // Warm-up: the FirstFrame hooks write to the journal, which may allocate, so they must run
    // before the counter exists.
    Frames(3);
    AllocationCounter counter;
    Frames(10);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(Engine().ActiveScene().Find("/B")->GetComponent<Probe>()->count, 0) << "A's count is 0";
}

}  // namespace
}  // namespace Tests
