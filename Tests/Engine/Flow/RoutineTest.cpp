/*
 * Drives coroutines hosted on a FlowHost through counted frames and compares the journal, or a
 * counter, with exactly what is expected. The coroutines write frame-stamped notes, so a line such
 * as "1 a 1" fixes both what ran and when, and a Farewell local adds a line when a coroutine's
 * locals are destructed. The first step runs inside StartRoutine, before any call of Frames;
 * Frames then moves the rest on. Journal lines outlive the host that caused them, so tests that
 * loop over cases clear the journal before each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "Engine/Flow/Flow.h"
#include "Engine/Runtime/Time.h"
#include "Tests/Engine/Flow/FlowFixture.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

// The wait after the last note counts too: Steps("a", 3) notes in frames 0, 1 and 2 and ends when
// resumed in frame 3.
Engine::Routine Steps(std::string name, int count) {
    for (int i = 0; i < count; ++i) {
        Note(name + " " + std::to_string(i));
        co_await Engine::NextFrame();
    }
}

// Counts what the engine still holds, which shows a leftover routine that no longer writes to the
// journal.
size_t RunningRoutines() {
    return Engine::Flow::Current().Routines().Count();
}

class RoutineTest : public FlowTest {};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrameInStartOrder) {
    FlowHost& host = MakeHost("A");
    host.StartRoutine(Steps("a", 3));
    EXPECT_EQ(Journal(), Strings{"0 a 0"});
    host.StartRoutine(Steps("b", 2));
    // Three frames rather than two, as "a" needs its third resume to run off its end and leave the
    // count at 0.
    Frames(3);
    EXPECT_EQ(Journal(), (Strings{"0 a 0", "0 b 0", "1 a 1", "1 b 1", "2 a 2"}));
    EXPECT_EQ(RunningRoutines(), 0u);
}

// Starts the new routine while routines are being resumed, the harder of the two moments the next
// test covers.
Engine::Routine Starter(Engine::Ref<FlowHost> host) {
    co_await Engine::NextFrame();
    host->StartRoutine(Steps("started", 2));
}

// The new routine has had its first step in frame 1, so its second note must be stamped 2. A
// resume in the same frame would give "1 started 1".
TEST_F(RoutineTest, ARoutineStartedDuringAFrameIsNotResumedAgainInIt) {
    for (bool fromHook : {true, false}) {
        // Both rounds need frame numbers that begin again, as the hook compares with frame 1 and
        // the expected stamps are the same.
        Start();
        Journal().clear();
        FlowHost& host = MakeHost("A");
        if (fromHook) {
            host.onFrame = [&host] {
                // EveryFrame runs before routines are resumed, so the pass that could wrongly
                // resume the new routine is still to come in this frame.
                if (Engine::Time::FrameCount() == 1) host.StartRoutine(Steps("started", 2));
            };
        } else {
            host.StartRoutine(Starter(&host));
        }
        Frames(2);
        EXPECT_EQ(Journal(), (Strings{"1 started 0", "2 started 1"})) << (fromHook ? "hook" : "routine");
    }
}

// Goes through the waits so that the notes fall between the host's own hooks. Within a frame the
// order is EveryFrame, then NextFrame, Until and While, then LateFrame, then EndOfFrame.
Engine::Routine Waits() {
    Note("start");
    co_await Engine::NextFrame();
    Note("next");
    // Reached in the middle of frame 1, so it resumes in that same frame, after the late hook.
    co_await Engine::EndOfFrame();
    Note("end");
    co_await Engine::NextFrame();
    Note("next");
    // Reached in frame 2 and held through frame 3; the While below is its mirror and lets go in
    // frame 6, when its test turns false.
    co_await Engine::Until([] { return Engine::Time::FrameCount() >= 4; });
    Note("until");
    co_await Engine::While([] { return Engine::Time::FrameCount() < 6; });
    Note("while");
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    Note("end");
}

TEST_F(RoutineTest, WaitsResumeInTheirPlaceOfTheFrame) {
    FlowHost& host = MakeHost("A");
    host.noting = true;
    host.StartRoutine(Waits());
    Frames(7);
    EXPECT_EQ(Journal(), (Strings{"0 start", "1 every", "1 next",  "1 late",  "1 end",   "2 every", "2 next",
                                  "2 late",  "3 every", "3 late",  "4 every", "4 until", "4 late",  "5 every",
                                  "5 late",  "6 every", "6 while", "6 late",  "7 every", "7 late",  "7 end"}))
        << "the second EndOfFrame in a row waits for the next frame's end";
}

// Writes nothing before the wait, so the journal's size alone tells whether the wait is over.
Engine::Routine Wait(bool scaled, float seconds) {
    if (scaled) {
        co_await Engine::Seconds(seconds);
    } else {
        co_await Engine::RealSeconds(seconds);
    }
    Note("resumed");
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    struct Case {
        bool scaled;
        float timeScale;
        int frames;
        bool resumed;
    };
    // A frame is 1/60 s, so 0.25 s takes 15 frames at scale 1: 10 are too few and 20 enough. At
    // scale 0.5 it takes 30, so 20 are too few and 40 enough. At scale 0 the scaled wait stays put
    // while the real one still ends.
    const Case cases[] = {
        {true, 1, 10, false},    {true, 1, 20, true},    {true, 0, 120, false},
        {true, 0.5f, 20, false}, {true, 0.5f, 40, true}, {false, 0, 20, true},
    };
    for (const Case& c : cases) {
        Journal().clear();
        FlowHost& host = MakeHost("A");
        Engine::Time::SetTimeScale(c.timeScale);
        host.StartRoutine(Wait(c.scaled, 0.25f));
        Frames(c.frames);
        EXPECT_EQ(Journal().size(), c.resumed ? 1u : 0u)
            << (c.scaled ? "Seconds" : "RealSeconds") << " at scale " << c.timeScale << " for " << c.frames;
        // The cases share one engine. A routine still waiting must go with its host here, or it
        // could resume during a later case and write to that journal.
        Engine().DestroyNow(host.GetEntity());
    }
}

enum class Ending { Deactivate, DestroyHost, DestroyEntity, StopAll, StopSelf };

// Ends itself in its step number `steps`, counted from 1. With 1 that happens inside StartRoutine,
// before the caller has a handle. The code after the switch must not use the host, which may be
// destroyed by then.
Engine::Routine EndsItself(Engine::Ref<FlowHost> host, Ending ending, int steps,
                           Engine::RoutineHandle* self) {
    Farewell farewell{"locals gone"};
    for (int i = 1; i < steps; ++i)
        co_await Engine::NextFrame();
    Journal().push_back("step");
    switch (ending) {
        case Ending::Deactivate:
            host->GetEntity().SetActive(false);
            break;
        case Ending::DestroyHost:
            Engine::Runtime::Current().DestroyNow(*host);
            break;
        case Ending::DestroyEntity:
            Engine::Runtime::Current().DestroyNow(host->GetEntity());
            break;
        case Ending::StopAll:
            host->StopAllRoutines();
            break;
        case Ending::StopSelf:
            host->StopRoutine(*self);
            break;
    }
    // Ending a routine from within does not cut its running step short: the step goes on to its
    // next wait, and the locals are destructed there.
    Journal().push_back("after");
    co_await Engine::NextFrame();
    Journal().push_back("resumed");
}

// Covers the ways a running routine can lose its host or be stopped, both in the first step and in
// a resumed one.
TEST_F(RoutineTest, ARoutineThatEndsItselfIsNeverResumed) {
    const Ending endings[] = {Ending::Deactivate, Ending::DestroyHost, Ending::DestroyEntity, Ending::StopAll,
                              Ending::StopSelf};
    for (Ending ending : endings) {
        // StopSelf needs the handle, which exists only once the first step is over.
        for (int steps : {1, 2}) {
            if (ending == Ending::StopSelf && steps == 1) continue;
            Journal().clear();
            FlowHost& host = MakeHost("A");
            Engine::Ref<Engine::Entity> entity(&host.GetEntity());
            Engine::RoutineHandle self;
            self = host.StartRoutine(EndsItself(&host, ending, steps, &self));
            Frames(steps - 1);
            const Strings ended{"step", "after", "locals gone"};
            EXPECT_EQ(Journal(), ended) << "ending " << static_cast<int>(ending) << " in step " << steps;
            EXPECT_EQ(RunningRoutines(), 0u);
            Frames(2);
            // Switching the entity on again shows that deactivation ended the routine for good and
            // did not just pause it. The Ref is null after DestroyEntity, hence the check.
            if (entity) entity->SetActive(true);
            Frames(2);
            EXPECT_EQ(Journal(), ended) << "ending " << static_cast<int>(ending) << " in step " << steps;
            if (entity) Engine().DestroyNow(*entity);
        }
    }
}

// The wait's own test ends the routine and then returns true, so the ending has to win over a
// condition that has just been met. The lambda holds its own Ref to the host.
Engine::Routine EndsInItsTest(Engine::Ref<FlowHost> host, bool destroy) {
    Farewell farewell{"locals gone"};
    co_await Engine::Until([host, destroy] {
        Journal().push_back("test");
        if (destroy) {
            Engine::Runtime::Current().DestroyNow(*host);
        } else {
            host->GetEntity().SetActive(false);
        }
        return true;
    });
    Journal().push_back("resumed");
}

TEST_F(RoutineTest, AWaitTestThatEndsItsRoutineLeavesItUnresumed) {
    for (bool destroy : {false, true}) {
        Journal().clear();
        FlowHost& host = MakeHost("A");
        Engine::Ref<Engine::Entity> entity(&host.GetEntity());
        host.StartRoutine(EndsInItsTest(&host, destroy));
        // The second frame would show a test that is called again, or a late resume.
        Frames(2);
        EXPECT_EQ(Journal(), (Strings{"test", "locals gone"})) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(RunningRoutines(), 0u);
        if (entity) Engine().DestroyNow(*entity);
    }
}

// Has no end of its own, so its Farewell line can come only from being destroyed. It counts once
// at the start and once per resume.
Engine::Routine Counting(int* count) {
    Farewell farewell{"locals gone"};
    while (true) {
        ++*count;
        co_await Engine::NextFrame();
    }
}

TEST_F(RoutineTest, DeactivatingAnAncestorStopsEveryRoutineBelow) {
    FlowHost& parent = MakeHost("Parent");
    FlowHost& child =
        *Engine().ActiveScene().CreateEntity("Child", &parent.GetEntity()).AddComponent<FlowHost>();
    int parentCount = 0;
    int childCount = 0;
    parent.StartRoutine(Counting(&parentCount));
    child.StartRoutine(Counting(&childCount));
    child.SetEnabled(false);
    // One count at the start and one for each of two frames make the 3 expected below.
    Frames(2);
    EXPECT_EQ(childCount, 3) << "a disabled host on an active entity goes on";
    parent.GetEntity().SetActive(false);
    // No frame has run since SetActive, so both routines were destroyed within that call.
    EXPECT_EQ(Journal(), (Strings{"locals gone", "locals gone"}));
    parent.GetEntity().SetActive(true);
    // Both counts staying at 3 shows that activation does not bring the routines back.
    Frames(2);
    EXPECT_EQ(parentCount, 3);
    EXPECT_EQ(childCount, 3);
}

// Stops the other host's routine in the same frame in which that one is due to resume.
Engine::Routine StopsOther(Engine::Ref<FlowHost> other) {
    co_await Engine::NextFrame();
    other->StopAllRoutines();
    Note("stopped the other");
}

// The first host's routine started earlier and so resumes earlier. In frame 1 it removes the
// second one's routine before its turn, and "1 second 1" is never written.
TEST_F(RoutineTest, ARoutineCanStopAnotherBeforeItsTurn) {
    FlowHost& first = MakeHost("First");
    FlowHost& second = MakeHost("Second");
    first.StartRoutine(StopsOther(&second));
    second.StartRoutine(Steps("second", 5));
    Frames(3);
    EXPECT_EQ(Journal(), (Strings{"0 second 0", "1 stopped the other"}));
}

Engine::Routine Throws() {
    co_await Engine::NextFrame();
    throw std::runtime_error("boom");
}

// The throw comes in frame 1, ahead of the other routine's turn, and that routine must still get
// its note in the same frame. The log names the host by entity path and component type.
TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutineAndIsLoggedWithTheHost) {
    FlowHost& thrower = MakeHost("Thrower");
    FlowHost& other = MakeHost("Other");
    thrower.StartRoutine(Throws());
    other.StartRoutine(Steps("other", 3));
    std::string errors = ErrorsOf([&] { Frames(3); });
    EXPECT_TRUE(HasErrorLine(errors, {"routine: boom", "/Thrower:FlowHost"})) << errors;
    EXPECT_EQ(Journal(), (Strings{"0 other 0", "1 other 1", "2 other 2"}));
}

TEST_F(RoutineTest, StartingOnAnInactiveHostLogsAndRunsNothing) {
    FlowHost& host = MakeHost("Off");
    host.GetEntity().SetActive(false);
    Engine::RoutineHandle handle;
    std::string errors = ErrorsOf([&] { handle = host.StartRoutine(Steps("never", 1)); });
    EXPECT_TRUE(HasErrorLine(errors, {"cannot start a routine on inactive /Off:FlowHost"})) << errors;
    EXPECT_FALSE(handle);
    // Calling Steps creates the coroutine but runs none of its body; the first step belongs to
    // StartRoutine, which refuses here and hands back an empty handle.
    EXPECT_TRUE(Journal().empty());
}

// Starts in frame 0 and, after two waits, finishes or throws in frame 2.
Engine::Routine Child(bool fail) {
    Farewell farewell{"child locals gone"};
    Note("child");
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    if (fail) throw std::runtime_error("child failed");
    Note("child done");
}

Engine::Routine Parent(bool fail) {
    Note("parent");
    try {
        // The child's first step runs at once, in the caller's frame. The caller goes on in the
        // frame the child ends, and a child's exception is thrown from this line.
        co_await Child(fail);
    } catch (const std::exception& e) {
        Note(e.what());
    }
    Note("parent again");
    co_await Engine::NextFrame();
    Note("parent done");
}

TEST_F(RoutineTest, ANestedRoutineRunsInPlaceOfItsCaller) {
    for (bool fail : {false, true}) {
        Start();
        Journal().clear();
        MakeHost("A").StartRoutine(Parent(fail));
        Frames(3);
        // A failing child's locals go as its exception leaves it, before the caller catches it.
        Strings middle = fail ? Strings{"child locals gone", "2 child failed"}
                              : Strings{"2 child done", "child locals gone"};
        EXPECT_EQ(Journal(),
                  (Strings{"0 parent", "0 child", middle[0], middle[1], "2 parent again", "3 parent done"}));
    }
}

// After one frame the child is in its second wait and the caller is suspended on it. Stopping the
// host's routines takes the child's locals along at once, and neither writes another note.
TEST_F(RoutineTest, StoppingTheCallerDestroysTheNestedRoutine) {
    FlowHost& host = MakeHost("A");
    host.StartRoutine(Parent(false));
    Frames(1);
    host.StopAllRoutines();
    EXPECT_EQ(Journal(), (Strings{"0 parent", "0 child", "child locals gone"}));
}

// Takes the shared pointer by value, so the coroutine itself keeps the load alive while it waits.
Engine::Routine AwaitLoad(std::shared_ptr<Engine::SceneLoad> load) {
    Farewell farewell{"locals gone"};
    co_await load;
    Note("loaded " + Engine::Runtime::Current().ActiveScene().Name());
    co_await Engine::NextFrame();
    Note("never");
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesInTheFrameBeforeTheSwap) {
    Write("Scenes/First.yaml", "entities:\n  - name: Loader\n    components:\n      - FlowHost: {}\n");
    Write("Scenes/Second.yaml", "entities: []\n");
    Engine().LoadScene("First");
    auto& host = *Engine().ActiveScene().Find("/Loader")->GetComponent<FlowHost>();
    host.StartRoutine(AwaitLoad(Engine().LoadSceneAsync("Second")));
    // Loading takes real time, so the number of frames is unknown: sleep a little, run a frame,
    // and give up after 2000 tries. The loop stops at the first journal line.
    for (int i = 0; i < 2000 && Journal().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // An assertion that ends the test, as the lines below index both entries.
    ASSERT_EQ(Journal().size(), 2u);
    // Searches within the line because its frame stamp depends on how long the load took.
    EXPECT_NE(Journal()[0].find("loaded First"), std::string::npos) << Journal()[0];
    EXPECT_EQ(Journal()[1], "locals gone") << "the swap at the end of that frame ends the routine";
    EXPECT_EQ(Engine().ActiveScene().Name(), "Second");
}

}  // namespace
}  // namespace Tests
