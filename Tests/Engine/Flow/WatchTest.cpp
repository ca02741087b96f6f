/*
 * Subscribes handlers to streams of polled values, timers, callbacks and button clicks, then
 * checks what arrives and when a subscription ends. A stream is made for an owner, shaped by calls
 * such as Where, First or UntilDisabled, and goes live with Subscribe. Polled and timed streams
 * move on with Frames, while callbacks and clicks reach their handlers during the call that raises
 * them. Handlers write to locals of the test, which the checks then read.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Flow/Watch.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Button.h"
#include "Tests/Engine/Flow/FlowFixture.h"

namespace Tests {
namespace {

using Ints = std::vector<int64_t>;
using IntStream = Engine::Watch::Stream<int>;

class WatchTest : public FlowTest {};

TEST_F(WatchTest, PassesOnTheFirstValueAtOnceThenOnlyChanges) {
    struct Case {
        const char* name;
        // Adds its operators to the plain polled stream, so one loop serves all the cases.
        std::function<IntStream(const IntStream&)> shape;
        Ints emitted;
    };
    // Source goes 0, 1, 1, 2, 2, 3, 1, and a repeated value is not passed on. The order of
    // operators matters: Where before First waits for the 2, while First alone takes the 0 and
    // ends.
    const Case cases[] = {
        {"every change", [](const IntStream& s) { return s; }, {0, 1, 2, 3, 1}},
        {"where", [](const IntStream& s) { return s.Where([](int v) { return v % 2 == 1; }); }, {1, 3, 1}},
        {"first", [](const IntStream& s) { return s.First(); }, {0}},
        {"where, then first",
         [](const IntStream& s) { return s.Where([](int v) { return v > 1; }).First(); },
         {2}},
    };
    for (const Case& c : cases) {
        Start();
        FlowHost& host = MakeHost("A");
        int source = 0;
        Ints emitted;
        // Subscribe itself passes on the 0: source is already 1 when the first frame runs.
        Engine::Subscription subscription = c.shape(Engine::Watch::EveryFrame(&host, [&] {
                                                 return source;
                                             })).Subscribe([&](int v) { emitted.push_back(v); });
        for (int value : {1, 1, 2, 2, 3, 1}) {
            source = value;
            Frames(1);
        }
        EXPECT_EQ(emitted, c.emitted) << c.name;
        // The cases with First are those that emit a single value, and they must have ended; the
        // others are still subscribed.
        EXPECT_EQ(subscription.IsActive(), c.emitted.size() > 1) << c.name;
        Stop();
    }
}

TEST_F(WatchTest, ASubscriptionEndsWithItsOwnerOrByHand) {
    enum class End { OwnerDestroyed, Disposed, Disabled, Deactivated, DisabledWithoutAsking };
    struct Case {
        const char* name;
        End end;
        bool untilDisabled;
        bool goesOn;
    };
    // Disabling or deactivating the owner ends a subscription when UntilDisabled was asked for.
    // Without it a disabled owner's watch goes on.
    const Case cases[] = {
        {"owner destroyed", End::OwnerDestroyed, false, false},
        {"disposed", End::Disposed, false, false},
        {"owner disabled", End::Disabled, true, false},
        {"owner's entity deactivated", End::Deactivated, true, false},
        {"owner disabled, not asked to end then", End::DisabledWithoutAsking, false, true},
    };
    for (const Case& c : cases) {
        Start();
        FlowHost& host = MakeHost("A");
        Engine::Ref<FlowHost> owner(&host);
        int source = 0, emitted = 0;
        auto stream = Engine::Watch::EveryFrame(&host, [&] { return source; });
        Engine::Subscription subscription =
            (c.untilDisabled ? stream.UntilDisabled() : stream).Subscribe([&] { ++emitted; });
        switch (c.end) {
            case End::OwnerDestroyed:
                Engine().DestroyNow(host);
                break;
            case End::Disposed:
                subscription.Dispose();
                break;
            case End::Disabled:
            case End::DisabledWithoutAsking:
                host.SetEnabled(false);
                break;
            case End::Deactivated:
                host.GetEntity().SetActive(false);
                break;
        }
        // A frame passes while the owner is off, and it is on again before the source changes. A
        // watch that was merely paused would then emit a second time and fail the check.
        Frames(1);
        if (owner) {
            owner->SetEnabled(true);
            owner->GetEntity().SetActive(true);
        }
        source = 1;
        Frames(2);
        // One emission comes from Subscribe; the second is the change to 1, which counts once
        // although two frames run.
        EXPECT_EQ(emitted, c.goesOn ? 2 : 1) << c.name;
        EXPECT_EQ(subscription.IsActive(), c.goesOn) << c.name;
        Stop();
    }
}

TEST_F(WatchTest, TimersAndIntervalsCountBeats) {
    struct Case {
        const char* name;
        bool repeats;
        float seconds;
        bool ignoreTimeScale;
        float timeScale;
        Ints emitted;
    };
    // 60 frames are 1 s. The first beat comes after a full interval, so 0.1 s gives ten beats
    // numbered from 0; at half speed 0.5 s passes and gives five. The timer beats once, with
    // number 0.
    const Case cases[] = {
        {"interval", true, 0.1f, false, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"interval at half speed", true, 0.1f, false, 0.5f, {0, 1, 2, 3, 4}},
        {"interval on real time", true, 0.1f, true, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"timer", false, 0.25f, false, 1, {0}},
        {"timer held by a time scale of zero", false, 0.25f, false, 0, {}},
    };
    for (const Case& c : cases) {
        Start();
        FlowHost& host = MakeHost("A");
        Engine::Time::SetTimeScale(c.timeScale);
        auto stream = c.repeats ? Engine::Watch::Interval(&host, c.seconds, c.ignoreTimeScale)
                                : Engine::Watch::Timer(&host, c.seconds, c.ignoreTimeScale);
        Ints emitted;
        // The returned Subscription is dropped, and the beats still arrive: letting go of it does
        // not end the stream.
        stream.Subscribe([&](int64_t beat) { emitted.push_back(beat); });
        Frames(60);
        EXPECT_EQ(emitted, c.emitted) << c.name;
        Stop();
    }
}

// The handler's argument follows the callback's signature: one argument comes as it is, none calls
// the handler with nothing, and several come as a tuple.
TEST_F(WatchTest, FromCallbackPassesOnWhatItRaises) {
    FlowHost& host = MakeHost("A");
    Engine::Callback<int> picked;
    Engine::Callback<> clicked;
    Engine::Callback<int, std::string> named;
    Ints values;
    int clicks = 0;
    std::string name;
    Engine::Watch::FromCallback(&host, picked).Where([](int v) { return v > 1; }).Subscribe([&](int v) {
        values.push_back(v);
    });
    Engine::Watch::FromCallback(&host, clicked).Subscribe([&] { ++clicks; });
    Engine::Watch::FromCallback(&host, named)
        .First()
        .Subscribe([&](const std::tuple<int, std::string>& event) {
            name = std::get<1>(event) + std::to_string(std::get<0>(event));
        });
    for (int v : {1, 2, 3})
        picked.Invoke(v);
    clicked.Invoke();
    clicked.Invoke();
    // First ends the stream on this event, so "two" does not replace the name.
    named.Invoke(1, "one");
    named.Invoke(2, "two");
    EXPECT_EQ(values, (Ints{2, 3}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(name, "one1");

    // The callbacks outlive the owner here. Raising them must no longer reach the handlers; the 4
    // would have passed the filter.
    Engine().DestroyNow(host);
    picked.Invoke(4);
    clicked.Invoke();
    EXPECT_EQ(values, (Ints{2, 3}));
    EXPECT_EQ(clicks, 2);
}

// The stream's owner and the button sit on different entities, so the owner can go while the
// button can still be pressed.
TEST_F(WatchTest, AButtonsClicksComeAsAStreamUntilItsOwnerGoes) {
    FlowHost& owner = MakeHost("Popup");
    auto& button = *MakeHost("Revive").GetEntity().AddComponent<Engine::Button>();
    int clicks = 0, firstOnly = 0;
    Engine::Watch::FromEvent(&owner, button.OnClick()).Subscribe([&] { ++clicks; });
    Engine::Watch::FromEvent(&owner, button.OnClick()).First().Subscribe([&] { ++firstOnly; });
    button.Press();
    button.Press();
    button.SetInteractable(false);
    button.Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(firstOnly, 1);

    // Without this the last press would be ignored by the button itself and would prove nothing
    // about the stream.
    button.SetInteractable(true);
    Engine().DestroyNow(owner);
    button.Press();
    EXPECT_EQ(clicks, 2) << "the stream ended with its owner";
}

TEST_F(WatchTest, AFailingHandlerIsLoggedAndEndsOnlyItsSubscription) {
    FlowHost& host = MakeHost("A");
    int source = 0, other = 0;
    Engine::Subscription failing =
        Engine::Watch::EveryFrame(&host, [&] { return source; }).Subscribe([](int v) {
            // Lets the first value, 0, through, so the failure comes during a frame and not inside
            // Subscribe.
            if (v > 0) throw std::runtime_error("handler failed");
        });
    Engine::Watch::EveryFrame(&host, [&] { return source; }).Subscribe([&] { ++other; });
    source = 1;
    std::string errors = ErrorsOf([&] { Frames(1); });
    source = 2;
    Frames(1);
    EXPECT_TRUE(HasErrorLine(errors, {"watch: handler failed", "/A:FlowHost"})) << errors;
    EXPECT_FALSE(failing.IsActive());
    // The values 0, 1 and 2 all arrived, so the failure in the frame of the 1 did not hold up the
    // second subscription on the same host.
    EXPECT_EQ(other, 3);
}

}  // namespace
}  // namespace Tests
