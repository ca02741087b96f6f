/*
 * Tests the two dispatchers that call registered components once a frame and once a physics step.
 * A Ticking component registers itself while enabled, counts its calls and writes its name to a
 * journal shared by all instances, so the journal shows the order within a pass. Most tests load a
 * scene with both managers and a few tickers, then drive single passes by hand and compare the
 * names. The others cover how the static Instance() lookups find a manager again after it is
 * destroyed or has lost its last registrant, and that a pass allocates no memory.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

/// Registers with both dispatchers while enabled and notes each call, in one shared journal.
class Ticking : public Engine::Component, public ITickeble, public IFixedTickeble {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    void Enabled() override {
        TickManager()->Add(this);
        FixedTickebleManager()->Add(this);
    }
    // The managers may have gone first when the scene ends.
    void Disabled() override {
        if (TickebleManager* manager = TickManager()) manager->Remove(this);
        // The member function of the same name hides the class inside this type, so the class
        // needs the leading ::.
        if (::FixedTickebleManager* manager = FixedTickebleManager()) manager->Remove(this);
    }
    TickebleManager* TickManager() const override { return TickebleManager::Instance(); }
    ::FixedTickebleManager* FixedTickebleManager() const override {
        return ::FixedTickebleManager::Instance();
    }
    void OnTick() override {
        ++ticks;
        if (record) Journal().push_back(Name());
        // Runs after the journal entry, so a ticker that unregisters itself in its hook is still
        // listed for that pass.
        if (onTick) onTick();
    }
    void OnFixedTick() override { ++fixedTicks; }

    int ticks = 0;
    int fixedTicks = 0;
    bool record = true;
    std::function<void()> onTick;
};

class DispatcherTest : public EngineTest {
protected:
    DispatcherTest() {
        static const bool registered = [] {
            Engine::Register<Ticking>("Tests.Ticking");
            return true;
        }();
        (void)registered;
        // The journal is static and outlives each test, so entries of an earlier one have to go.
        Ticking::Journal().clear();
    }
    /// A scene with both managers and the named tickers, in that order.
    void Load(const std::vector<std::string>& names) {
        std::string scene =
            "entities:\n  - name: Managers\n    components: [TickebleManager: {}, FixedTickebleManager: "
            "{}]\n";
        // The tickers register as the scene enables them, so the order of the names here becomes
        // the order of the calls.
        for (const std::string& name : names)
            scene += "  - name: " + name + "\n    components: [Tests.Ticking: {}]\n";
        Write("Scenes/Main.yaml", scene);
        Start().LoadScene("Main");
    }
    Ticking& Get(const std::string& name) {
        return *Engine().ActiveScene().Find("/" + name)->GetComponent<Ticking>();
    }
    TickebleManager& Manager() {
        return *Engine().ActiveScene().Find("/Managers")->GetComponent<TickebleManager>();
    }
    // Runs exactly one pass without an engine frame and returns the names called in it. Clearing
    // first keeps out the entries of earlier passes.
    std::vector<std::string> Pass() {
        Ticking::Journal().clear();
        Manager().EveryFrame();
        return Ticking::Journal();
    }
};

using Names = std::vector<std::string>;

TEST_F(DispatcherTest, CallsEachRegistrantOnceAPassInRegistrationOrder) {
    Load({"A", "B", "C"});
    Manager().Add(&Get("B"));
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"})) << "a second add changes nothing";
    Manager().Remove(&Get("B"));
    EXPECT_EQ(Pass(), (Names{"A", "C"})) << "one removal unregisters";
    Frames(3);
    // Two passes by hand and three frames make five.
    EXPECT_EQ(Get("A").ticks, 5);
    EXPECT_GE(Get("A").fixedTicks, 2) << "the physics-step dispatcher steps too";
}

TEST_F(DispatcherTest, ChangesMadeDuringAPassShowInTheWholeList) {
    Load({"A", "B", "C", "D"});
    // Disabling D unregisters it, which leaves A, B and C in the list for the hook to add to.
    Get("D").GetEntity().SetActive(false);
    Get("A").onTick = [&] { Manager().Add(&Get("D")); };
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"})) << "a new registrant waits for the next pass";
    Get("A").onTick = nullptr;
    EXPECT_EQ(Pass(), (Names{"A", "B", "C", "D"}));

    // B stands at index 1. Once it is removed, C moves to index 1 and D to index 2, where the walk
    // goes on, so C misses this pass and is called in the next.
    Get("B").onTick = [&] { Manager().Remove(&Get("B")); };
    EXPECT_EQ(Pass(), (Names{"A", "B", "D"})) << "the one behind a removal is passed over this once";
    EXPECT_EQ(Pass(), (Names{"A", "C", "D"}));

    // The list is A, C, D. With A and C removed during the first call, D moves to index 0 and the
    // walk goes on at index 1, past the end, so D waits for the next pass.
    Get("A").onTick = [&] {
        Manager().Remove(&Get("A"));
        Manager().Remove(&Get("C"));
    };
    EXPECT_EQ(Pass(), (Names{"A"})) << "the pass ends where the shrunk list does";
    EXPECT_EQ(Pass(), (Names{"D"}));
}

TEST_F(DispatcherTest, AFailingHookEndsThePass) {
    Load({"A", "B"});
    Get("A").onTick = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Manager().EveryFrame(), std::runtime_error);
    // B is registered after A, so its zero shows that the exception left the loop instead of being
    // held back for one registrant.
    EXPECT_EQ(Get("B").ticks, 0);
}

TEST_F(DispatcherTest, InstancesAreFoundAgainWhenGoneOrEmptied) {
    Write("Scenes/Empty.yaml", "entities: []\n");
    Start().LoadScene("Empty");
    // A lookup that finds nothing must not be remembered as the answer, or the manager added below
    // would stay unseen.
    EXPECT_EQ(TickebleManager::Instance(), nullptr);
    Engine::Entity& later = Engine().ActiveScene().CreateEntity("Later");
    auto* manager = later.AddComponent<TickebleManager>();
    auto* fixed = later.AddComponent<FixedTickebleManager>();
    EXPECT_EQ(TickebleManager::Instance(), manager) << "a miss is looked for again";
    EXPECT_EQ(FixedTickebleManager::Instance(), fixed);

    Engine::Entity& other = Engine().ActiveScene().CreateEntity("Other");
    auto* second = other.AddComponent<TickebleManager>();
    other.AddComponent<FixedTickebleManager>();
    Engine::Entity& ticker = Engine().ActiveScene().CreateEntity("T");
    // The ticker registers on being added and unregisters when its entity is switched off, so the
    // managers in use have been emptied before the destruction below.
    ticker.AddComponent<Ticking>();
    ticker.SetActive(false);
    // Destroys the one component and not its entity, so the fixed manager beside it lives on and
    // is still the one found.
    Engine().DestroyNow(*manager);
    EXPECT_EQ(TickebleManager::Instance(), second) << "a destroyed manager is looked for again";
    EXPECT_EQ(FixedTickebleManager::Instance(), fixed) << "the physics one keeps what it found";
    Engine().DestroyNow(later);
    // The fixed manager on Other is the one left to find.
    EXPECT_NE(FixedTickebleManager::Instance(), nullptr);
}

TEST_F(DispatcherTest, TheFrameManagerForgetsItselfWithItsLastRegistrant) {
    Load({"A"});
    EXPECT_EQ(TickebleManager::Instance(), &Manager());
    Engine::Entity& spare = Engine().ActiveScene().CreateEntity("Spare");
    spare.SetActive(false);
    // A is still registered here. With this entity inactive, a new search can find the spare, but
    // the remembered manager stays in place until it loses A.
    Manager().GetEntity().SetActive(false);
    spare.AddComponent<TickebleManager>();
    spare.SetActive(true);
    // Unregisters A from the remembered manager and so empties it, which makes the next Instance()
    // search again.
    Get("A").GetEntity().SetActive(false);
    EXPECT_EQ(TickebleManager::Instance(), spare.GetComponent<TickebleManager>());
}

TEST_F(DispatcherTest, APassAllocatesNothing) {
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i)
        names.push_back("T" + std::to_string(i));
    Load(names);
    // A journal entry may allocate, so recording is turned off before the counter starts.
    for (const std::string& name : names)
        Get(name).record = false;
    AllocationCounter counter;
    Manager().EveryFrame();
    // The lookups of both managers fall within the counted stretch, so they must not allocate
    // either.
    Engine().ActiveScene().Find("/Managers")->GetComponent<FixedTickebleManager>()->PhysicsStep();
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(Get("T49").ticks, 1);
}

}  // namespace
}  // namespace Tests
