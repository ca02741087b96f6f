/*
 * Checks calls that a component schedules by operation name, once or repeatedly, and how they end.
 * The tests run a number of frames and compare the host's tick count. The counts fit sixty frames
 * to a second, so Frames(60) covers one second. Time scale, cancelling, failing calls,
 * deactivation and destruction are each tried.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/Time.h"
#include "Tests/Engine/Flow/FlowFixture.h"

namespace Tests {
namespace {

class DelayedCallTest : public FlowTest {};

TEST_F(DelayedCallTest, CallsByNameAfterTheDelayInScaledTime) {
    FlowHost& host = MakeHost("A");
    host.Invoke("Tick", 0.25f);
    EXPECT_TRUE(host.IsInvoking("Tick"));
    // Ten frames are about 0.17 s, short of the delay; the ten after the pause bring it to about
    // 0.33 s.
    Frames(10);
    EXPECT_EQ(host.ticks, 0);
    Engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(host.ticks, 0) << "a time scale of zero holds it";
    Engine::Time::SetTimeScale(1);
    Frames(10);
    EXPECT_EQ(host.ticks, 1);
    EXPECT_FALSE(host.IsInvoking("Tick"));
    Frames(30);
    EXPECT_EQ(host.ticks, 1);
}

TEST_F(DelayedCallTest, RepeatsOnItsBeatAndCancelsByName) {
    FlowHost& host = MakeHost("A");
    host.InvokeRepeating("Tick", 0.1f, 0.2f);
    host.Invoke("Tick", 0.5f);
    Frames(60);
    EXPECT_EQ(host.ticks, 6) << "0.1, 0.3, 0.5, 0.7 and 0.9 s, and the single call at 0.5 s";
    host.CancelInvoke("Tick");
    EXPECT_FALSE(host.IsInvoking("Tick"));
    Frames(60);
    EXPECT_EQ(host.ticks, 6);

    host.InvokeRepeating("Tick", 0, 0.5f);
    host.Invoke("Tick", 0.25f);
    // Without a name it drops both the repeating and the single call.
    host.CancelInvoke();
    Frames(60);
    EXPECT_EQ(host.ticks, 6);
    EXPECT_THROW(host.InvokeRepeating("Tick", 0, 0), std::invalid_argument);
}

TEST_F(DelayedCallTest, OnlyDescribedOperationsWithoutArgumentsAreFound) {
    FlowHost& host = MakeHost("A");
    // The host has no "Nothing" at all, while "Add" is described but takes an argument. Both are
    // logged and leave nothing pending.
    for (const char* name : {"Nothing", "Add"}) {
        std::string errors = ErrorsOf([&] { host.Invoke(name, 0); });
        EXPECT_TRUE(HasErrorLine(errors, {"'" + std::string(name) + "'", "/A:FlowHost"})) << errors;
        EXPECT_FALSE(host.IsInvoking(name));
    }
}

TEST_F(DelayedCallTest, AFailingRepeatingCallIsLoggedAndKeepsRepeating) {
    FlowHost& host = MakeHost("A");
    host.InvokeRepeating("Fail", 0, 0.25f);
    std::string errors = ErrorsOf([&] { Frames(60); });
    EXPECT_EQ(host.ticks, 5) << "at once, then at 0.25, 0.5, 0.75 and 1 s";
    EXPECT_TRUE(HasErrorLine(errors, {"tick failed", "/A:FlowHost"})) << errors;
    EXPECT_TRUE(host.IsInvoking("Fail"));
}

// Counts through a pointer, so the test can read the total after the routine has stopped.
Engine::Routine Counting(int* count) {
    while (true) {
        ++*count;
        co_await Engine::NextFrame();
    }
}

TEST_F(DelayedCallTest, OutliveDeactivationButNotDestruction) {
    FlowHost& host = MakeHost("A");
    int steps = 0;
    host.StartRoutine(Counting(&steps));
    host.InvokeRepeating("Tick", 0.1f, 0.1f);
    // No frame has run yet, so the single step counted below comes from StartRoutine itself, which
    // runs up to the first wait.
    host.GetEntity().SetActive(false);
    Frames(60);
    EXPECT_EQ(steps, 1) << "the routine stopped with its entity";
    EXPECT_EQ(host.ticks, 10) << "the delayed calls went on";

    Engine().Destroy(host);
    Frames(60);
    // The host no longer exists, so the total is read from the static counter.
    EXPECT_EQ(FlowHost::allTicks, 10) << "the calls died with the component";
}

}  // namespace
}  // namespace Tests
