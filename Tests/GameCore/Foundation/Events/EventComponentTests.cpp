/*
 * Checks the components that run wires at a certain occasion: life points, clicks, animation
 * calls, pauses, variable changes and keys. Each test writes a scene as YAML, loads it, causes the
 * occasion and compares the order of the notes that Recorder components leave in their shared
 * journal. The tests of debug output compare captured log lines instead, so the point at which the
 * capture begins decides what they see. Reading the journal also empties it, which splits a test
 * into separate steps.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/UI/Interface.h"

#include "Engine/Input/Input.h"
#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Events/AnimatorCallAnimationEvents.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "GameCore/Foundation/Events/LifecycleWiredEvents.h"
#include "GameCore/Foundation/Events/VariableChangedEvents.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

// Prepares the recorder and the assets for each test. Run does the usual write, start and load;
// tests that need something between starting and loading do these steps themselves.
class EventComponentTest : public EngineTest {
protected:
    EventComponentTest() {
        Recorder::Prepare();
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        // The logger is the target of the wires in DebugLinesOfTheLifePoints, which name it as
        // $Data/Logger.
        Write("Data/Logger.yaml", "DebugLogger: {}");
    }
    // `entities` is the body of the entity list, indented by two spaces. The file has to be
    // written before the load that reads it.
    void Run(const std::string& entities) {
        Write("Scenes/Main.yaml", "entities:\n" + entities);
        Start().LoadScene("Main");
    }
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    Strings Take() { return std::exchange(Recorder::Journal(), {}); }
    // Keeps just the plain text of each line, in the order written, so a whole capture can be
    // compared at once.
    static Strings Texts(const Engine::LogCapture& capture) {
        Strings lines;
        for (const Engine::LogLine& line : capture.Lines())
            lines.push_back(line.text);
        return lines;
    }
};

/// A wire that notes `word` on the recorder of the same entity.
std::string Say(const std::string& word) {
    // The target is relative to the entity that holds the wire, so the name in front of the
    // journal entry tells which entity answered.
    return "{target: \".:Recorder\", call: Say, with: " + word + "}";
}

// Loading gives awake and then enable, and start follows once. Both rounds of the loop add disable
// and enable, and destroying the enabled component adds a last disable before destroy. The second
// component has its two flags off, so "never" must not turn up.
TEST_F(EventComponentTest, SingleCallEventsFireAtEveryOccurrence) {
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - ComponentSingleCallEvents:
          _OnEnable: [)" +
        Say("enable") + R"(]
          OnAwake: [)" +
        Say("awake") + R"(]
          OnStart: [)" +
        Say("start") + R"(]
          _OnDisable: [)" +
        Say("disable") + R"(]
          _OnDestroy: [)" +
        Say("destroy") + R"(]
      - ComponentSingleCallEvents:
          invokeOnEnable: false
          invokeOnDisable: false
          _OnEnable: [)" +
        Say("never") + R"(]
          _OnDisable: [)" +
        Say("never") + R"(]
)");
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        At("/E").SetActive(false);
        At("/E").SetActive(true);
    }
    // Another frame after enabling again: a start event that repeated itself would show up in the
    // journal here.
    Frames(1);
    Engine().DestroyNow(*At("/E").GetComponent<GameCore::ComponentSingleCallEvents>());
    EXPECT_EQ(Take(), (Strings{"E:awake", "E:enable", "E:start", "E:disable", "E:enable", "E:disable",
                               "E:enable", "E:disable", "E:destroy"}));
}

// On enabling, the first component runs onEnable, then passes true to the changed event and false
// to the inverse one; on disabling, the two flags swap. The plain components follow in the order
// in which the entity lists them.
TEST_F(EventComponentTest, EnableAndDisableEventsWithFlags) {
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - OnEnableOnDisableWiredEvent:
          onEnable: [)" +
        Say("enable") + R"(]
          onDisable: [)" +
        Say("disable") + R"(]
          _enalbedChanged: [{target: ".:Recorder", call: TakeBool}]
          _enalbedChangedInverse: [{target: ".:Recorder", call: TakeBool}]
      - OnEnableWiredEvent:
          onEnable: [)" +
        Say("plain-enable") + R"(]
      - OnDisabeWiredEvent:
          onDisable: [)" +
        Say("plain-disable") + R"(]
)");
    At("/E").SetActive(false);
    EXPECT_EQ(Take(), (Strings{"E:enable", "E:true", "E:false", "E:plain-enable", "E:disable", "E:false",
                               "E:true", "E:plain-disable"}));
}

// Compares when each component writes its debug line with when its handlers run. The handler is
// itself a log call, so both appear in one capture and their order can be read from it.
// OnStartOnAwakeActions has no awake handlers here, so its awake line ends after the heading.
TEST_F(EventComponentTest, DebugLinesOfTheLifePoints) {
    const std::string log = "[{target: $Data/Logger, call: Log, with: handler}]";
    Write("Scenes/Main.yaml", R"(
entities:
  - name: E
    components:
      - OnAwakeWiredEvent: {debug: true, OnAwake: )" +
                                  log + R"(}
      - OnStartWiredEvent: {debug: true, OnStart: )" +
                                  log + R"(}
      - OnStartOnAwakeActions: {debug: true, OnStart: )" +
                                  log + R"(}
)");
    // Run is not used here: the capture has to begin after the start but before the load, because
    // the awake lines are written while the scene loads.
    Start();
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Engine().LoadScene("Main");
    Frames(1);
    // The part that lists the handlers: a heading, then for each one its target, type and
    // operation, with a space before the line break.
    const std::string handlers = "\nWiredEvent:\nLogger: DebugLogger.Log \n";
    EXPECT_EQ(Texts(capture), (Strings{"handler", "OnAwake E" + handlers + " (at /E:OnAwakeWiredEvent)",
                                       "OnAwake E\nWiredEvent:\n (at /E:OnStartOnAwakeActions)",
                                       "OnStart E (at /E:OnStartWiredEvent)", "handler", "handler",
                                       "OnStart E" + handlers + " (at /E:OnStartOnAwakeActions)"}))
        << "OnStart writes its line before its handlers run, the others after";
    // Entry 3 is the line of OnStartWiredEvent. The plain text compared above has the same words
    // without the colour and bold marks.
    EXPECT_EQ(
        capture.Lines()[3].richText,
        "<b><color=#006633>OnStart</color></b> <b><color=#1F2477>E</color></b> (at /E:OnStartWiredEvent)");
}

// One Invoke runs the raiser's five wires in order. The click component answers with the word and
// then its entity, Jump and Step each run one entry, Swim matches none, and the last wire goes
// through the Call variable to the Ping event and its listener.
TEST_F(EventComponentTest, CalledByWiring) {
    // Several assets share this file and are addressed by name below its path. Call points at Ping
    // in the same file.
    Write("Data/Shared.yaml", R"(
assets:
  Ping: {GameEvent: {}}
  Call: {WiredEventVariable: {_value: [{target: $Data/Shared/Ping, call: Raise}]}}
)");
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - GameEventListener: {_event: $Data/Shared/Ping, _responce: [)" +
        Say("shared") + R"(]}
      - OnClickWiredEvent:
          _onClick: [)" +
        Say("click") + R"(]
          _onClickWithEntity: [{target: ".:Recorder", call: TakeEntity}]
      - AnimatorCallAnimationEvents:
          Events:
            - {name: Step, Event: [)" +
        Say("step") + R"(]}
            - {name: Step, Event: [)" +
        Say("second-step") + R"(]}
            - {name: Jump, Event: [)" +
        Say("jump") + R"(]}
      - WiredEventRaiser:
          _onEvent:
            - {target: ".:OnClickWiredEvent", call: OnPointerClick}
            - {target: ".:AnimatorCallAnimationEvents", call: CallEvent, with: Jump}
            - {target: ".:AnimatorCallAnimationEvents", call: CallEvent, with: Step}
            - {target: ".:AnimatorCallAnimationEvents", call: CallEvent, with: Swim}
            - {target: $Data/Shared/Call, call: Invoke}
)");
    At("/E").GetComponent<GameCore::WiredEventRaiser>()->Invoke();
    EXPECT_EQ(Take(), (Strings{"E:click", "E:E", "E:jump", "E:step", "E:shared"}))
        << "the first entry of a name wins; an unknown name does nothing";
}

// Covers the three results of the lookup: the animator linked in data, otherwise the one on the
// same entity, otherwise null. Linked has no Animator of its own, so its result can only come from
// the link.
TEST_F(EventComponentTest, TheAnimationEventsFindTheirAnimator) {
    Run(R"(
  - name: Bare
    components: [{AnimatorCallAnimationEvents: {}}]
  - name: Own
    components: [{Animator: {}}, {AnimatorCallAnimationEvents: {}}]
  - name: Linked
    components: [{AnimatorCallAnimationEvents: {_animator: /Own}}]
)");
    auto animator = [&](const char* path) {
        return At(path).GetComponent<AnimatorCallAnimationEvents>()->animator();
    };
    Engine::Animator* own = At("/Own").GetComponent<Engine::Animator>();
    EXPECT_EQ(animator("/Bare"), nullptr);
    EXPECT_EQ(animator("/Own"), own);
    EXPECT_EQ(animator("/Linked"), own) << "the one set in data comes first";
}

// Sends real mouse input through the interface instead of calling OnPointerClick. The second point
// is the middle of the 1920 by 1080 screen and the first lies far from it; a single note in the
// journal means that one of the two missed the tile.
TEST_F(EventComponentTest, AClickOnTheInterfaceElementRaisesTheClickEvents) {
    Run(R"(
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Tile
        components:
          - RectTransform: {sizeDelta: [200, 200]}
          - Image: {}
          - Recorder: {}
          - OnClickWiredEvent: {_onClick: [)" +
        Say("click") + R"(]}
)");
    // Fixes the screen size first, since the points below only have a meaning relative to it.
    Engine::Interface::SetScreenSize({1920, 1080});
    Frames(1);
    for (glm::vec2 at : {glm::vec2(100, 100), glm::vec2(960, 540)}) {
        // Press and release happen at the same point but in different frames, so the input is seen
        // as two separate changes.
        Engine::Input::MouseDown(Engine::MouseButton::Left, at);
        Frames(1);
        Engine::Input::MouseUp(Engine::MouseButton::Left, at);
        Frames(2);
    }
    EXPECT_EQ(Take(), (Strings{"Tile:click"}));
}

// Each change of the pause state passes its new value on, true and then false. The debug text is
// collected over the calls, so the second line holds the text of the first followed by its own.
TEST_F(EventComponentTest, PauseEventsAndTheirGrowingLog) {
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - OnApplicationPauseWiredEvent:
          debug: true
          onApplicationPause: [{target: ".:Recorder", call: TakeBool}]
)");
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Engine().SetPaused(true);
    Engine().SetPaused(false);
    EXPECT_EQ(Take(), (Strings{"E:true", "E:false"}));
    // Unlike the other debug lines tested here, this one ends without the entity path and
    // component name.
    const std::string once = "OnApplicationPause E\nWiredEventBool:\nE: Recorder.TakeBool \n\n";
    EXPECT_EQ(Texts(capture), (Strings{once, once + once})) << "each line repeats the earlier ones";
}

// Flag is true in data, so enabling with updateOnEnable and Inverse gives false. The other two
// listeners leave updateOnEnable out and stay silent until a write. The writes true and false then
// arrive as false and true, followed by 4 and 0.5.
TEST_F(EventComponentTest, VariableChanges) {
    Write("Data/Vars.yaml", R"(
assets:
  Flag: {BoolVariable: {_value: true}}
  Number: {IntVariable: {}}
  Amount: {FloatVariable: {}}
)");
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - OnBoolVariableChanged:
          variable: $Data/Vars/Flag
          updateOnEnable: true
          Inverse: true
          action: [{target: ".:Recorder", call: TakeBool}]
      - OnIntVariableChanged:
          variable: $Data/Vars/Number
          action: [{target: ".:Recorder", call: TakeInt}]
      - OnFloatVariableChanged:
          variable: $Data/Vars/Amount
          action: [{target: ".:Recorder", call: TakeFloat}]
  - name: Writer
    components:
      - TestAction:
          action:
            - {target: $Data/Vars/Flag, call: Value, with: true}
            - {target: $Data/Vars/Flag, call: Value, with: false}
            - {target: $Data/Vars/Number, call: Value, with: 4}
            - {target: $Data/Vars/Amount, call: Value, with: 0.5}
)");
    // Taking the journal here also keeps the note from enabling out of the next comparison.
    EXPECT_EQ(Take(), (Strings{"E:false"})) << "the current value, turned over, when enabled";
    auto& writer = *At("/Writer").GetComponent<GameCore::TestAction>();
    writer.Invoke();
    EXPECT_EQ(Take(), (Strings{"E:false", "E:true", "E:4", "E:0.5"})) << "also a write of the same value";
    At("/E").SetActive(false);
    // Writing an unchanged value is announced too, as the step above shows, so the silence here
    // must come from the listener being off and not from equal values.
    writer.Invoke();
    EXPECT_EQ(Take(), Strings{}) << "a disabled component no longer answers";
}

// Three lines are expected for one change: the value as received, the note about the inversion,
// and the wires with the value again. The lines say True while the recorder gets false, because
// the value is turned over only for the handlers.
TEST_F(EventComponentTest, BoolVariableDebugLines) {
    Write("Data/Vars.yaml", "assets:\n  Flag: {BoolVariable: {}}\n");
    Run(R"(
  - name: E
    components:
      - Recorder: {}
      - OnBoolVariableChanged:
          variable: $Data/Vars/Flag
          Inverse: true
          debug: true
          action: [{target: ".:Recorder", call: TakeBool}]
)");
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    // Called directly, without a write to the variable, so the value in the lines comes from this
    // argument and not from the asset.
    At("/E").GetComponent<GameCore::OnBoolVariableChanged>()->OnInvoke(true);
    EXPECT_EQ(Texts(capture), (Strings{"OnBoolVariable Flag \nValue Changed to True\n on Entity E (at "
                                       "/E:OnBoolVariableChanged)",
                                       "Inverse is True", "WiredEventBool:True\nE: Recorder.TakeBool \n"}))
        << "the lines show the value as it came, before it is turned over";
    EXPECT_EQ(Take(), (Strings{"E:false"}));
}

// Space is bound to two events and one action. The events go first, in list order, although the
// data lists keyActions before them; the entry without an event is passed over and does not stop
// Fly behind it.
TEST_F(EventComponentTest, KeyEventsRaiseBeforeKeyActions) {
    Write("Data/Keys.yaml", "assets:\n  Jump: {GameEvent: {}}\n  Fly: {GameEvent: {}}\n");
    Run(R"(
  - name: Jumper
    components:
      - Recorder: {}
      - GameEventListener: {_event: $Data/Keys/Jump, _responce: [)" +
        Say("jump") + R"(]}
  - name: Flyer
    components:
      - Recorder: {}
      - GameEventListener: {_event: $Data/Keys/Fly, _responce: [)" +
        Say("fly") + R"(]}
  - name: Keys
    components:
      - Recorder: {}
      - KeyboardManger:
          keyActions:
            - {key: Space, action: [)" +
        Say("action") + R"(]}
            - {key: Escape, action: [)" +
        Say("close") + R"(]}
          keyEvents:
            - {key: Space, Event: $Data/Keys/Jump}
            - {key: Space}
            - {key: Space, Event: $Data/Keys/Fly}
)");
    Engine::Input::Press(Engine::KeyCode::Space);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Jumper:jump", "Flyer:fly", "Keys:action"}));
    // Space is still down in this frame, since a press lasts until Release is called.
    Frames(1);
    EXPECT_EQ(Take(), Strings{}) << "a held key went down only once";
    // Space is let go as Escape goes down, so this frame must bring the Escape action alone.
    Engine::Input::Release(Engine::KeyCode::Space);
    Engine::Input::Press(Engine::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Keys:close"}));
}

}  // namespace
}  // namespace Tests
