/*
 * Checks game events as assets: the order in which listeners answer, what happens when listeners
 * come and go while a raise is running, and how typed events hand over their payload. Scenes
 * written as YAML connect listener components to the event assets, and the response wires note
 * their calls in the Recorder journal. Listeners register when enabled, so the order of entities
 * in a scene and later switching decide the order of the notes.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "GameCore/Foundation/Events/GameEvents.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

class GameEventTest : public EngineTest {
protected:
    GameEventTest() {
        Recorder::Prepare();
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        // One event asset for each payload type, with Ping carrying none. The scenes refer to them
        // as $Data/Events/ and the name.
        Write("Data/Events.yaml", R"(
assets:
  Ping: {GameEvent: {}}
  Count: {GameEventInt: {}}
  Flag: {GameEventBool: {}}
  Word: {GameEventString: {}}
  Pair: {GameEventStringInt: {}}
)");
    }
    /// An entity with a recorder and an untyped listener whose response is `wires` (YAML list items).
    static std::string Listener(const std::string& name, const std::string& wires, bool active = true) {
        // `wires` is appended to the response list after the "answered" wire, so its items need
        // twelve spaces of indentation. With `active` false the entity is loaded switched off and
        // its listener stays unregistered until something enables it.
        return "  - name: " + name + "\n    active: " + (active ? "true" : "false") +
               "\n    components:\n      - Recorder: {}\n      - GameEventListener:\n"
               "          _event: $Data/Events/Ping\n          _responce:\n"
               "            - {target: \".:Recorder\", call: Say, with: answered}\n" +
               wires;
    }
    // Loading by path gives the same event that the scene's listeners have registered with, so
    // this raise reaches them.
    void Raise() { Engine().Assets().Load<GameCore::GameEvent>("Data/Events/Ping").Raise(); }
    Strings Take() { return std::exchange(Recorder::Journal(), {}); }
};

// Loading registers A, B, C, and a raise walks the list from the back, giving C, B, A.
TEST_F(GameEventTest, TheLastRegisteredAnswersFirstAndEachOnce) {
    Write("Scenes/Main.yaml", "entities:\n" + Listener("A", "") + Listener("B", "") + Listener("C", "") +
                                  "  - name: Button\n    components:\n      - WiredEventRaiser:\n"
                                  "          _onEvent: [{target: $Data/Events/Ping, call: Raise}]\n");
    Start().LoadScene("Main");
    auto& ping = Engine().Assets().Load<GameCore::GameEvent>("Data/Events/Ping");
    ASSERT_EQ(ping.eventListeners().size(), 3u);
    Engine().ActiveScene().Find("/Button")->GetComponent<GameCore::WiredEventRaiser>()->Invoke();
    EXPECT_EQ(Take(), (Strings{"C:answered", "B:answered", "A:answered"}));

    auto* b = Engine().ActiveScene().Find("/B")->GetComponent<GameCore::GameEventListener>();
    // Neither call may change the list: B is already in it, and null is not a listener.
    ping.RegisterListener(b);
    ping.UnRegisterListener(nullptr);
    EXPECT_EQ(ping.eventListeners().size(), 3u) << "a second registration leaves one entry";
    // Switching B off and on takes it out and adds it again at the end. The list A, B, C becomes
    // A, C, B, and the answers come as B, C, A.
    b->SetEnabled(false);
    b->SetEnabled(true);
    Raise();
    EXPECT_EQ(Take(), (Strings{"B:answered", "C:answered", "A:answered"}))
        << "order is the order of enabling";
}

// In the first raise C answers, then B, whose wires change the list under the running loop: A
// loses its turn, and D, though now registered, is not called. The second raise finds D alone.
TEST_F(GameEventTest, ListenersLeavingOrJoiningDuringARaise) {
    // B, answering second, switches off A (not yet called), C (already called), itself, and switches
    // on D (registered after the raise began).
    const std::string bWires = R"(            - {target: /A, call: SetActive, with: false}
            - {target: /C, call: SetActive, with: false}
            - {target: /D, call: SetActive, with: true}
            - {target: ., call: SetActive, with: false}
)";
    // D is loaded inactive, so the list holds three listeners when the first raise begins.
    Write("Scenes/Main.yaml", "entities:\n" + Listener("A", "") + Listener("B", bWires) + Listener("C", "") +
                                  Listener("D", "", false));
    Start().LoadScene("Main");
    Raise();
    EXPECT_EQ(Take(), (Strings{"C:answered", "B:answered"}))
        << "one switched off before its turn is not called, and nobody answers twice";
    Raise();
    EXPECT_EQ(Take(), (Strings{"D:answered"}));
}

TEST_F(GameEventTest, NoListenersNothingHappens) {
    Write("Scenes/Main.yaml", "entities: []");
    Start().LoadScene("Main");
    // Begins after loading, so it holds only lines written by the raise itself.
    Engine::LogCapture capture;
    Raise();
    EXPECT_TRUE(capture.Lines().empty());
}

// Each raise hands its value to the listeners of that event, and the wires pass it on to the
// recorder. Of the two listeners on Flag the inverse one is registered later and so answers first:
// raising true gives false, then true. The pair [x, 2] arrives as two arguments, noted as "x2".
TEST_F(GameEventTest, TypedListenersPassTheirPayload) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: L
    components:
      - Recorder: {}
      - GameEventListernerInt:
          Event: $Data/Events/Count
          Responce: [{target: ".:Recorder", call: TakeInt}]
      - GameEventListernerBool:
          Event: $Data/Events/Flag
          Responce: [{target: ".:Recorder", call: TakeBool}]
      - GameEventListernerBool:
          Event: $Data/Events/Flag
          inverse: true
          Responce: [{target: ".:Recorder", call: TakeBool}]
      - GameEventListernerBool: {}
      - GameEventListenerStringInt:
          Event: $Data/Events/Pair
          Responce: [{target: ".:Recorder", call: TakeWordAndInt}]
  - name: Caller
    components:
      - TestAction:
          action:
            - {target: $Data/Events/Count, call: Raise, with: 7}
            - {target: $Data/Events/Flag, call: Raise, with: true}
            - {target: $Data/Events/Pair, call: Raise, with: [x, 2]}
)");
    Start().LoadScene("Main");
    Engine().ActiveScene().Find("/Caller")->GetComponent<GameCore::TestAction>()->Invoke();
    EXPECT_EQ(Take(), (Strings{"L:7", "L:false", "L:true", "L:x2"}))
        << "inverse turns the flag over; a bool listener without an event is left out";
}

// Follows a clip through two sets and an event. Adding Step to Pool runs its onAddComplete wire,
// which raises Played with the clip; the listener's wire then adds the same clip to Heard. Neither
// wire has a `with`, so the payload is passed along.
TEST_F(GameEventTest, EngineObjectPairsCarryTheirObject) {
    // One silent sample of 16-bit mono at 8 kHz.
    using namespace std::string_literals;
    // The content has zero bytes in it. The s suffix makes a string of the literal's full length,
    // where a plain literal would end at the first of them.
    Write(
        "Data/Sounds/Step.wav",
        "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x02\0\0\0\0\0"s);
    Write("Data/Sounds.yaml", R"(
assets:
  Step: {AudioClip: {}}
  Played: {GameEventAudioClip: {}}
  Changed: {GameEventAudioClipRuntimeSet: {}}
  Shown: {GameEventGraphic: {}}
  Pool: {AudioClipRuntimeSet: {onAddComplete: [{target: $Data/Sounds/Played, call: Raise}]}}
  Heard: {AudioClipRuntimeSet: {}}
)");
    // The last two listeners call Say with a fixed word, so their notes prove that the listener
    // was reached but not which object it received.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: L
    components:
      - Recorder: {}
      - Image: {}
      - GameEventListenerAudioClip: {Event: $Data/Sounds/Played, Responce: [{target: $Data/Sounds/Heard, call: Add}]}
      - GameEventListenerAudioClipRuntimeSet:
          Event: $Data/Sounds/Changed
          Responce: [{target: ".:Recorder", call: Say, with: set}]
      - GameEventListenerGraphic:
          Event: $Data/Sounds/Shown
          Responce: [{target: ".:Recorder", call: Say, with: graphic}]
)");
    Start().LoadScene("Main");
    auto& assets = Engine().Assets();
    auto& step = assets.Load<Engine::AudioClip>("Data/Sounds/Step");
    auto& pool = assets.Load<GameCore::AudioClipRuntimeSet>("Data/Sounds/Pool");
    pool.Add(&step);
    EXPECT_TRUE(assets.Load<GameCore::AudioClipRuntimeSet>("Data/Sounds/Heard").Contains(&step))
        << "from the set's add event through the clip event to its listener";
    // These two events are raised from code with a pointer to the object, without a wire in front
    // of them.
    assets.Load<GameCore::GameEventAudioClipRuntimeSet>("Data/Sounds/Changed").Raise(&pool);
    assets.Load<GameCore::GameEventGraphic>("Data/Sounds/Shown")
        .Raise(Engine().ActiveScene().Find("/L")->GetComponent<Engine::Graphic>());
    EXPECT_EQ(Take(), (Strings{"L:set", "L:graphic"}));
}

}  // namespace
}  // namespace Tests
