/*
 * Checks when component hooks run and in what order, from loading to destruction. The probes write
 * each hook into a shared journal, which the tests empty between steps and compare with an exact
 * list. Hooks that need side effects are set through onFrame, so that objects can be destroyed,
 * errors thrown or scenes requested in the middle of a frame. Callbacks that change while they are
 * being raised are covered too.
 */
#include <gtest/gtest.h>

#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() {
        RegisterProbeTypes();
        // The journal is shared by the whole process, so entries from an earlier test would spoil
        // the first comparison.
        Journal().clear();
    }
    Probe& ProbeAt(const std::string& path) {
        return *Engine().ActiveScene().Find(path)->GetComponent<Probe>();
    }
    // Hands over the entries and leaves the journal empty, so each check sees what happened since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
};

TEST_F(LifecycleTest, WakesInHierarchyOrderAndStartsOnTheFirstFrame) {
    Write("Data/Counter.yaml", "Counter: {}");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: A
    components:
      - Probe: {asset: $Data/Counter}
    children:
      - name: A1
        components: [{Probe: {}}]
  - name: Off
    active: false
    components: [{Probe: {}}]
  - name: B
    components: [{Probe: {}}]
)");
    Start().LoadScene("Main");
    // Each entity wakes and is enabled before its children do, and a whole branch is done before
    // the next root: A, A1, then B.
    std::vector<std::string> expected = {
        "Counter Enabled Counter", "A Woken", "A Enabled", "A1 Woken", "A1 Enabled", "B Woken", "B Enabled"};
    EXPECT_EQ(Take(), expected) << "assets first; an inactive entity does not wake";
    // Two frames but one FirstFrame per probe: the second frame shows that the hook does not
    // repeat.
    Frames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A FirstFrame", "A1 FirstFrame", "B FirstFrame"}));
    Engine().ActiveScene().Find("/Off")->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Off Woken", "Off Enabled"}));
}

TEST_F(LifecycleTest, ADisabledComponentWakesButIsNotEnabled) {
    Write("Scenes/Main.yaml", "entities: [{name: A}]");
    Start().LoadScene("Main");
    Engine::Entity& a = *Engine().ActiveScene().Find("/A");
    // The entity is inactive while the probe is added, which holds back waking and leaves time to
    // switch the probe off first.
    a.SetActive(false);
    auto* probe = a.AddComponent<Probe>();
    probe->SetEnabled(false);
    a.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A Woken"}));
    probe->SetEnabled(true);
    probe->SetEnabled(false);
    // Waking happened once already, so switching on now brings Enabled alone.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A Enabled", "A Disabled"}));
}

TEST_F(LifecycleTest, DestroyingFromInsideAFrameIsSafe) {
    Write("Scenes/Main.yaml", R"(
entities:
  - {name: A, components: [{Probe: {}}]}
  - {name: B, components: [{Probe: {}}]}
  - {name: C, components: [{Probe: {}}]}
)");
    Start().LoadScene("Main");
    // Uses up the FirstFrame hooks, so that the frame under test journals just the teardown.
    Frames(1);
    Probe& a = ProbeAt("/A");
    Engine::Ref<Probe> b = &ProbeAt("/B");
    Engine::Ref<Engine::Entity> c = Engine().ActiveScene().Find("/C");
    int bFrames = 0;
    ProbeAt("/B").onFrame = [&](Probe&) { ++bFrames; };
    // A destroys itself, B at once and C's entity at the end of the frame; memory stays until then.
    a.onFrame = [&](Probe& self) {
        Engine().DestroyNow(self);
        Engine().DestroyNow(*b);
        Engine().Destroy(*c);
        EXPECT_FALSE(b) << "a Ref turns false when its object is destroyed";
        EXPECT_TRUE(c) << "Destroy waits for the end of the frame";
        EXPECT_EQ(self.count, 0) << "this stays valid in the callback";
    };
    Take();
    Frames(1);
    // B was destroyed during A's hook, before its own turn in the same frame, so its hook did not
    // run.
    EXPECT_EQ(bFrames, 0);
    EXPECT_FALSE(c);
    // Access through a Ref to a destroyed object throws instead of touching the object.
    EXPECT_THROW(b->count++, Engine::DeadReference);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A Disabled", "A Destroyed", "B Disabled", "B Destroyed",
                                                "C Disabled", "C Destroyed"}));
    // A further frame must run cleanly with the destroyed components gone.
    Frames(1);
    EXPECT_EQ(Engine().ActiveScene().Roots().size(), 2u) << "C is gone; A and B keep their entities";
}

TEST_F(LifecycleTest, CallbacksSkipHandlersAddedOrRemovedDuringARaiseAndThoseWhoseOwnerIsGone) {
    Write("Scenes/Main.yaml", "entities: [{name: A}, {name: B}]");
    Start().LoadScene("Main");
    Engine::Callback<int> callback;
    std::vector<std::string> calls;
    auto* owner = Engine().ActiveScene().Find("/B")->AddComponent<Probe>();
    // Declared ahead of the first handler, which captures it by reference; the id is filled in
    // below, before anything is raised.
    Engine::Callback<int>::HandlerId second = 0;
    callback.Add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        callback.Remove(second);
        callback.Add([&](int) { calls.push_back("added"); });
    });
    second = callback.Add([&](int) { calls.push_back("second"); });
    callback.Add(owner, [&](int) { calls.push_back("owned"); });
    callback.Add(owner, &Probe::Add);
    callback.Invoke(1);
    // The first handler removes the second before its turn, and the one it adds has to wait for
    // the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned"}));
    EXPECT_EQ(owner->count, 1);
    Engine().DestroyNow(*owner);
    calls.clear();
    callback.Invoke(2);
    // One "added" and not two: the handler added by the first raise runs, the one added during
    // this raise is skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"})) << "the owner is gone";
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

TEST_F(LifecycleTest, AHookThatThrowsIsLoggedAndTheOthersStillGetTheirFrame) {
    Write("Scenes/Main.yaml", R"(
entities:
  - {name: A, components: [{Probe: {}}]}
  - {name: B, components: [{Probe: {}}]}
)");
    Start().LoadScene("Main");
    ProbeAt("/A").onFrame = [](Probe&) { throw std::runtime_error("out of hay"); };
    int bFrames = 0;
    ProbeAt("/B").onFrame = [&](Probe&) { ++bFrames; };
    {
        // The hook throws in both frames, so there is one expectation for each, and both must be
        // alive while the frames run.
        ExpectLogError first("EveryFrame: out of hay (at /A:Probe)");
        ExpectLogError second("EveryFrame: out of hay (at /A:Probe)");
        Frames(2);
    }
    EXPECT_EQ(bFrames, 2);
}

TEST_F(LifecycleTest, ASceneAskedForFromACallbackReplacesTheOldOneAtTheEndOfThatFrame) {
    Write("Scenes/Main.yaml",
          "entities: [{name: A, components: [{Probe: {}}]}, {name: B, components: [{Probe: {}}]}]");
    Write("Scenes/Next.yaml", "entities: [{name: C, components: [{Probe: {}}]}]");
    Start().LoadScene("Main");
    Frames(1);
    Take();
    ProbeAt("/A").onFrame = [this](Probe& self) {
        Engine().RequestScene("Next");
        self.Note("asked");
    };
    ProbeAt("/B").onFrame = [](Probe& self) { self.Note("still here"); };
    Frames(1);
    // The request does not cut the frame short: B still gets its turn, then the old scene is torn
    // down, then the new one wakes. C has no FirstFrame yet, as that waits for the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A asked", "B still here", "A Disabled", "A Destroyed",
                                                "B Disabled", "B Destroyed", "C Woken", "C Enabled"}));
    EXPECT_EQ(Engine().ActiveScene().Name(), "Next");
    {
        ExpectLogError missing("no scene 'Nowhere'");
        // The failure goes to the log and not to the caller, so the guard has to span both the
        // request and the end of the frame.
        Engine().RequestScene("Nowhere");
        Frames(1);
    }
    EXPECT_EQ(Engine().ActiveScene().Name(), "Next") << "a scene that cannot load leaves the running one";
}

}  // namespace
}  // namespace Tests
