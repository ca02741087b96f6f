/*
 * Checks that a game event can be raised while one of its listeners destroys another listener and
 * its own entity. Killer is a component made for this: wiring in the scene calls its Kill or
 * Count, and the test reads the count on a third entity that survives.
 */
#include <gtest/gtest.h>

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Events/GameEvent.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

/// Destroys two things at once when wiring asks it to: the lifetimes under test.
class Killer : public Engine::Component {
public:
    static void Describe(Engine::Type<Killer>& type) {
        type.Field("victim", &Killer::victim).Field("self", &Killer::self).Operation("Kill", &Killer::Kill);
        type.Operation("Count", &Killer::Count);
    }
    // Both references must be set. When `self` is the entity holding this component, the second
    // call destroys the component too, so it has to come last and no member may be touched after
    // it.
    void Kill() {
        Engine::Runtime::Current().DestroyNow(*victim);
        Engine::Runtime::Current().DestroyNow(*self);
    }
    void Count() { ++counted; }
    Engine::Ref<Engine::Component> victim;
    Engine::Ref<Engine::Entity> self;
    int counted = 0;
};

class DestroyInCallbacksTest : public EngineTest {
protected:
    DestroyInCallbacksTest() {
        // A static local is initialised once per process, so the type is registered once however
        // many tests construct the fixture.
        static const bool registered = [] {
            Engine::Register<Killer>("Tests.Killer");
            return true;
        }();
        (void)registered;
    }
};

// The listener that answers first destroys the other listener and its own entity in its answer.
TEST_F(DestroyInCallbacksTest, AListenerThatDestroysAnotherListenerAndItselfLeavesTheRaiseSound) {
    Write("Data/Bell.yaml", "GameEvent: {}");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Tally
    components: [{Killer: {}}]
  - name: First
    components:
      - GameEventListener:
          _event: $Data/Bell
          _responce: [{target: "/Tally:Killer", call: Count}]
  - name: Second
    components:
      - Killer: {victim: "/First:GameEventListener", self: .}
      - GameEventListener:
          _event: $Data/Bell
          _responce: [{target: ".:Killer", call: Kill}]
)");
    Start().LoadScene("Main");
    auto& bell = Engine().Assets().Load<GameCore::GameEvent>("Data/Bell");
    auto* tally = Engine().ActiveScene().Find("/Tally")->GetComponent<Killer>();
    // Second must answer before First, though it stands later in the scene: answering first, First
    // would have counted 1.
    bell.Raise();
    EXPECT_EQ(tally->counted, 0) << "the destroyed listener does not answer that raise";
    Frames(1);
    // Both listeners are gone by now, so this raise must find no trace of them.
    bell.Raise();
    EXPECT_EQ(tally->counted, 0);
    EXPECT_EQ(Engine().ActiveScene().Find("/Second"), nullptr);
}

}  // namespace
}  // namespace Tests
