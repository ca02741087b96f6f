/*
 * Runs the timer components in a small scene and compares what they announce with a journal. One
 * entity records calls and another carries the timer under test, whose YAML each test hands to the
 * loader. Events wired in the scene and callbacks passed in code are both checked, as a timer may
 * have either. Time passes in frames of 1/60 s, except for the clock and offline timers, which
 * compare real date-times and are tested by moving a stored start or saving the present.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Variables/LocalNow.h"
#include "GameCore/Services/Timers/CountdownTimers.h"
#include "GameCore/Services/Timers/OnTicksTimer.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Journal = std::vector<std::string>;

class TimerTest : public EngineTest {
protected:
    // Comes before Load, whose scene names Recorder as a component.
    TimerTest() { Recorder::Prepare(); }
    /// /Log records; /Timer carries `components`.
    void Load(const std::string& components, const std::string& assets = "assets: {}\n") {
        Write("Data/Timers.yaml", assets);
        Write("Scenes/Main.yaml",
              "entities:\n  - name: Log\n    components: [Recorder: {}]\n  - name: Timer\n"
              "    components:\n" +
                  components);
        Start().LoadScene("Main");
    }
    template <class T>
    T& Timer() {
        return *Engine().ActiveScene().Find("/Timer")->GetComponent<T>();
    }
    /// Frames of 1/60 s until `seconds` have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

// Start and tick both record their number, so the journal shows the whole countdown in order, with
// the word end marking its finish.
const char* ticks = R"(      - GameCore.OnTicksTimer:
          _onStartTimer: [{target: "/Log:Recorder", call: TakeInt}]
          _onTickTimer: [{target: "/Log:Recorder", call: TakeInt}]
          _onEndTimer: [{target: "/Log:Recorder", call: Say, with: end}]
)";

TEST_F(TimerTest, TicksCountDownOncePerSecondAndEndWithTheLastTick) {
    Load(ticks);
    std::vector<int> heard;
    // Only the tick callback is given. It does not hear the starting 3, which goes to the start
    // event alone.
    Timer<GameCore::OnTicksTimer>().StartTimer(
        3, nullptr, [&](int n) { heard.push_back(n); }, nullptr);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:3"}));
    // 1.01 s rounds to 61 frames, one past the first second, so exactly one tick is due.
    Seconds(1.01f);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    // Two more seconds bring ticks 1 and 0, and the end follows the 0 without waiting another
    // second.
    Seconds(2);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:3", "Log:2", "Log:1", "Log:0", "Log:end"}));
    EXPECT_TRUE(Timer<GameCore::OnTicksTimer>().IsComplete()) << "and every read at 0 ends again";
    // Only the last entry is compared, because the read above may have added another end.
    EXPECT_EQ(Recorder::Journal().back(), "Log:end");
}

TEST_F(TimerTest, ZeroEndsAtOnceAndNegativeCountsItsSize) {
    Load(ticks);
    auto& timer = Timer<GameCore::OnTicksTimer>();
    int starts = 0, tickCalls = 0, ends = 0;
    // At 0 the start event fires with 0 and the end follows inside the same call, with no tick
    // between and no frame needed.
    timer.StartTimer(
        0, [&](int) { ++starts; }, [&](int) { ++tickCalls; }, [&] { ++ends; });
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:0", "Log:end"}));
    EXPECT_EQ(ends, 1);
    // The start event gets the raw -2, while the ticks count down from its size: 1, then 0, then
    // the end.
    timer.StartTimer(-2, nullptr, nullptr, nullptr);
    Seconds(2.1f);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:0", "Log:end", "Log:-2", "Log:1", "Log:0", "Log:end"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tickCalls, 0) << "the first run's callbacks left with it";
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, ACountdownStoppedEarlyLeavesNoCallbacksBehind) {
    Load(ticks);
    auto& timer = Timer<GameCore::OnTicksTimer>();
    int ends = 0;
    timer.StartTimer(5, nullptr, nullptr, [&] { ++ends; });
    // Deactivating the entity is what cuts the five-second countdown short.
    timer.GetEntity().SetActive(false);
    timer.GetEntity().SetActive(true);
    // A zero-length run ends at once, so an end callback left over from the stopped run would fire
    // here and raise the count.
    timer.StartTimer(0, nullptr, nullptr, nullptr);
    EXPECT_EQ(ends, 0);
}

const char* spanAssets = R"(
assets:
  Left:
    TimeSpanVariable: {CustomValue: {seconds: 3}}
)";

TEST_F(TimerTest, TheSpanTimerCountsItsVariableDownInScaledTime) {
    Load(
        "      - GameCore.TimeSpanTimerAction:\n          variable: $Data/Timers/Left\n"
        "          action: [{target: \"/Log:Recorder\", call: Say, with: done}]\n",
        spanAssets);
    auto& left = Engine().Assets().Load<GameCore::TimeSpanVariable>("Data/Timers/Left");
    ASSERT_EQ(left.Value().TotalSeconds(), 3);
    // No start call comes before this: the timer is already running once the scene is loaded. 174
    // frames fall short of its three seconds, and the next 12 carry it past them.
    Seconds(2.9f);
    EXPECT_TRUE(Recorder::Journal().empty());
    Seconds(0.2f);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:done"}));
    EXPECT_EQ(left.Value().TotalSeconds(), 0);

    // The timer counts in the variable itself, so resetting the timer shows up in the asset read
    // above.
    auto& timer = Timer<GameCore::TimeSpanTimerAction>();
    timer.ResetToZero();
    EXPECT_EQ(left.Value().TotalSeconds(), 1) << "the reset leaves one second";
    timer.StartTimer();
    // Three seconds of frames at scale 0 would be ample for the one second left if the timer
    // counted real time.
    Engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_EQ(Recorder::Journal().size(), 1u) << "held while time stands";
    Engine::Time::SetTimeScale(1);
    Seconds(1.1f);
    EXPECT_EQ(Recorder::Journal().size(), 2u);
    // The last run took the variable down to zero, so this start finishes inside the call and no
    // frame is needed.
    timer.StartTimer();
    EXPECT_EQ(Recorder::Journal().size(), 3u) << "nothing left: at once";
}

// Started is left empty, which stands for a timer that was never started. Duration is the ten
// minutes each check compares against.
const char* clockAssets = R"(
assets:
  Started:
    DateTimeVariable: {}
  Duration:
    TimeSpanVariable: {CustomValue: {minutes: 10}}
)";
// Each check reports its result as a bool and completion has its own event, so the journal tells
// how often the timer looked and how often it finished.
const char* clockTimer = R"(      - GameCore.DateTimeTimer:
          lastStartedTime: $Data/Timers/Started
          timeFromCheck: $Data/Timers/Duration
          onCheckComplete: [{target: "/Log:Recorder", call: TakeBool}]
          onTimerComplited: [{target: "/Log:Recorder", call: Say, with: complete}]
)";

TEST_F(TimerTest, TheClockTimerCompletesOnceWhenItsTimeIsPast) {
    Load(clockTimer, clockAssets);
    Engine()
        .Assets()
        .Load<GameCore::DateTimeVariable>("Data/Timers/Started")
        .SetValue(GameCore::LocalNow() - Engine::TimeSpan::FromMinutes(12));
    // Twelve minutes have gone of the ten allowed. Three frames give one check and one completion,
    // so a finished timer stops looking.
    Frames(3);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:true", "Log:complete"}));
}

TEST_F(TimerTest, TheClockTimerChecksEveryFrameWhileItRuns) {
    Load(clockTimer, clockAssets);
    Frames(1);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:true", "Log:complete"})) << "never started: complete";
    Recorder::Journal().clear();
    auto& timer = Timer<GameCore::DateTimeTimer>();
    // Starting makes now the last started time, so each of the next two frames checks once and
    // finds the ten minutes not yet over.
    timer.StartTimer();
    Frames(2);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:false", "Log:false"}));
    // Moves the start back by exactly the duration, so the check succeeds without the test waiting
    // for the real clock.
    timer.SetLastStartedTime(timer.LastStartedTime() - Engine::TimeSpan::FromMinutes(10));
    // Two frames add only one true result: the first completes the timer and the second no longer
    // checks.
    Frames(2);
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:false", "Log:false", "Log:true", "Log:complete"}));
}

TEST_F(TimerTest, TheOfflineTimerMeasuresFromWhatItStored) {
    Load("      - GameCore.OfflineTimer:\n          dateTimeVariable: $Data/Timers/Left\n",
         "assets:\n  Left:\n    DateTimeVariable: {isSavable: true}\n");
    auto& offline = Timer<GameCore::OfflineTimer>();
    // Capturing begins after the load, so the three expected lines come from the three calls
    // below, one each.
    Engine::LogCapture log;
    offline.SendDiff();
    offline.SaveNow();
    offline.SendDiff();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text.substr(0, 3), "739")
        << "from the zero date-time: about two thousand years of days";
    EXPECT_EQ(lines[1].text.substr(0, 24), "dateTimeVariable.Value =");
    // Only hours, minutes and seconds are compared, as the fraction depends on how long the save
    // and the read took.
    EXPECT_EQ(lines[2].text.substr(0, 8), "00:00:00") << "the stored now, read back";
}

}  // namespace
}  // namespace Tests
