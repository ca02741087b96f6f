/*
 * Checks the generic event and listener bases for events that carry an engine object, with a pair
 * of types declared here whose payload is an entity. The tests write scenes and the event asset as
 * YAML, load them, and raise the event by wiring or directly. Response wires lead to Recorder
 * components, and the tests compare the journal these share. The types have to be registered
 * before a scene that names them is loaded, which the fixture's constructor sees to.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "GameCore/Foundation/Events/EngineObjectEvents.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {

// A pair built on the generic bases only for these tests: an entity is spotted.
class SpottedEvent;

// Holds the event to listen to and the wires to run, both filled from data. It is not a component
// itself; SpottedListenerComponent carries it.
struct SpottedListener : GameCore::AEventListenerEngineObject<Engine::Entity, SpottedListener> {
    static void Describe(Engine::Type<SpottedListener>& type) {
        // These strings are the keys that the scene data has to use, as the YAML in Listener()
        // does.
        type.Field("Event", &SpottedListener::_event).Field("Responce", &SpottedListener::_responce);
    }
    // Declared without a body because SpottedEvent is still incomplete here; turning its pointer
    // into an EventAsset pointer needs the full class.
    EventAsset* Event() const override;
    const GameCore::WiredEventEntity& Responce() const override { return _responce; }

    Engine::Ref<SpottedEvent> _event;
    GameCore::WiredEventEntity _responce;
};

class SpottedEvent : public GameCore::AGameEventEngineObject<Engine::Entity, SpottedListener> {
public:
    // Passes on to the base's description, since this class adds no described fields; its listener
    // list is runtime state and stays out of the data.
    static void Describe(Engine::Type<SpottedEvent>& type) { AGameEventEngineObject::Describe(type); }
    const std::vector<Holder>& eventListeners() const override { return _listeners; }
    // Replaces the whole list. It is taken by value, so a caller can hand over a list without a
    // second copy.
    void eventListeners(std::vector<Holder> listeners) override { _listeners = std::move(listeners); }

private:
    std::vector<Holder> _listeners;
};

SpottedListener::EventAsset* SpottedListener::Event() const {
    return _event.Get();
}

class SpottedListenerComponent
    : public GameCore::AGameEventListenerEngineOject<Engine::Entity, SpottedListener> {
public:
    static void Describe(Engine::Type<SpottedListenerComponent>& type) {
        type.Field("_listener", &SpottedListenerComponent::_listener);
    }
    // Hands out the member itself, not a copy: the event keeps listeners by address, and a
    // repeated registration has to arrive with the same one.
    SpottedListener& listener() override { return _listener; }

private:
    SpottedListener _listener;
};

namespace {

using Strings = std::vector<std::string>;

class EngineObjectEventTest : public EngineTest {
protected:
    EngineObjectEventTest() {
        Recorder::Prepare();
        // The constructor runs for each test, but the function-local static limits the
        // registration to the first run in the process.
        static const bool registered = [] {
            Engine::Register<SpottedListener>("Tests.SpottedListener");
            Engine::Register<SpottedEvent>("Tests.SpottedEvent");
            Engine::Register<SpottedListenerComponent>("Tests.SpottedListenerComponent");
            return true;
        }();
        (void)registered;
        Write("Data/Spotted.yaml", "SpottedEvent: {}");
    }
    /// An entity whose listener passes the spotted entity to its recorder, then runs `wires`.
    static std::string Listener(const std::string& name, const std::string& wires = "") {
        // `wires` continues the Responce list, so its items need the same fourteen spaces of
        // indentation and a closing newline.
        return "  - name: " + name +
               "\n    components:\n      - Recorder: {}\n      - SpottedListenerComponent:\n"
               "          _listener:\n            Event: $Data/Spotted\n            Responce:\n"
               "              - {target: \".:Recorder\", call: TakeEntity}\n" +
               wires;
    }
    SpottedEvent& Spotted() { return Engine().Assets().Load<SpottedEvent>("Data/Spotted"); }
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    // Empties the journal as it returns it, so each comparison covers only what happened since the
    // one before.
    Strings Take() { return std::exchange(Recorder::Journal(), {}); }
};

// Registered as A, B, C, the listeners answer from the back. C notes Fox, then B notes Fox and its
// second wire switches off A, whose turn would have been next.
TEST_F(EngineObjectEventTest, RaisesReachTheHoldersLastRegisteredFirst) {
    // B, answering second, switches off A before A's turn.
    Write("Scenes/Main.yaml",
          "entities:\n" + Listener("A") +
              Listener("B", "              - {target: /A, call: SetActive, with: false}\n") + Listener("C") +
              "  - name: Fox\n  - name: Caller\n    components:\n      - TestAction:\n"
              "          action: [{target: $Data/Spotted, call: Raise, with: /Fox}]\n");
    Start().LoadScene("Main");
    ASSERT_EQ(Spotted().eventListeners().size(), 3u);
    At("/Caller").GetComponent<GameCore::TestAction>()->Invoke();
    EXPECT_EQ(Take(), (Strings{"C:Fox", "B:Fox"})) << "one switched off before its turn is not called";

    // A is off by now, so two entries remain. Registering B's listener again or passing null must
    // leave that number alone.
    auto& b = *At("/B").GetComponent<SpottedListenerComponent>();
    Spotted().RegisterListener(&b.listener());
    Spotted().RegisterListener(nullptr);
    EXPECT_EQ(Spotted().eventListeners().size(), 2u) << "a second registration leaves one entry";
    // Destroying C's component takes its listener out. A is then enabled behind B, so the list is
    // B, A and the next raise starts with A.
    Engine().DestroyNow(*At("/C").GetComponent<SpottedListenerComponent>());
    At("/A").SetActive(true);
    Spotted().TestRaise();
    EXPECT_EQ(Take(), (Strings{"A:null", "B:null"})) << "the test raise passes the unset test argument";
}

// The missing event is reported twice: when loading enables the component, and again when the
// entity is switched off.
TEST_F(EngineObjectEventTest, AListenerWithoutAnEventSaysSo) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Deaf
    components:
      - SpottedListenerComponent: {}
)");
    Start();
    // Begins after Start, so the two lines counted below come from the scene and not from starting
    // the engine.
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    {
        ExpectLogError enabled("Event not set On listener");
        ExpectLogError disabled("Event not set On listener");
        Engine().LoadScene("Main");
        At("/Deaf").SetActive(false);
    }
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "Event not set On listener (at /Deaf:SpottedListenerComponent)");
    EXPECT_EQ(capture.Lines()[0].level, Engine::LogLevel::Error);
}

}  // namespace
}  // namespace Tests
