/*
 * Checks the frame timing of delayed calls and of a float tween, both run on a host component. The
 * fixture starts the engine and uses the transform of a new entity as host, and the tests step
 * frames by hand and note when callbacks arrive.
 */
#include <gtest/gtest.h>

#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class DelayTest : public EngineTest {
protected:
    DelayTest() {
        Start();
        host = &Engine().ActiveScene().CreateEntity("Host").GetTransform();
    }
    Engine::Component* host = nullptr;
};

TEST_F(DelayTest, DelayedCallWaitsScaledTime) {
    int calls = 0;
    GameCore::Tools::DelayAction(*host, 0.5f, [&] { ++calls; });
    // A null action must be tolerated when its delay runs out in the frames below.
    GameCore::EngineExtensions::DelayAction(*host, 0.5f, nullptr);
    Engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(calls, 0) << "a time scale of 0 holds it";
    Engine::Time::SetTimeScale(1);
    // The 60 frames at scale 0 count for nothing: after 29 scaled frames the call is still due,
    // and after 31 it has come once.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, TweenSkipsAFrameThenGivesTheEndThenCompletes) {
    std::vector<std::pair<uint64_t, float>> calls;
    uint64_t completed = 0;
    Frames(1);
    GameCore::EngineExtensions::TweenVirtualFloat(
        *host, 0, 10, 1, [&](float value) { calls.emplace_back(Engine::Time::FrameCount(), value); },
        [&] { completed = Engine::Time::FrameCount(); });
    Frames(70);
    ASSERT_GE(calls.size(), 60u);
    // Stops before the last entry, because the end value follows a gap and is checked on its own
    // below.
    for (size_t i = 1; i + 1 < calls.size(); ++i) {
        EXPECT_EQ(calls[i].first, calls[i - 1].first + 1) << "once a frame";
        EXPECT_GT(calls[i].second, calls[i - 1].second) << "increasing";
    }
    auto [lastFrame, lastValue] = calls.back();
    EXPECT_EQ(lastValue, 10.0f);
    EXPECT_EQ(lastFrame, calls[calls.size() - 2].first + 2) << "one frame goes by without a call";
    // If the last rising value came in frame 60, the end value comes in frame 62 and the
    // completion in frame 63.
    EXPECT_EQ(completed, lastFrame + 1);
}

}  // namespace
}  // namespace Tests
