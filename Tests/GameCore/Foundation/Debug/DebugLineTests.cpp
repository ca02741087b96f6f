/*
 * Checks the coloured debug lines that event listeners, wired events and the text functions
 * produce, down to the exact markup. In the listener tests Run() loads a scene written in YAML and
 * Call() fires the TestAction on the caller, whose wires raise event assets. Listeners with debug
 * set then log, and a LogCapture collects the lines. The order of those lines matters as much as
 * their text, because listeners differ in whether they log before or after answering.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Debug/DebugLogSettings.h"
#include "GameCore/Foundation/Debug/DebugSelfDirectionToTransfrom.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

// Bold goes outside the colour tag, and the colour is six hex digits without alpha. Expected lines
// are put together from this and the role helpers, so a change of markup is made here once.
std::string Colored(const std::string& hex, const std::string& text) {
    return "<b><color=#" + hex + ">" + text + "</color></b>";
}
// The default role colours, and the fixed ones.
std::string Comp(const std::string& text) {
    return Colored("1F2477", text);
}
std::string AssetName(const std::string& text) {
    return Colored("363537", text);
}
std::string Action(const std::string& text) {
    return Colored("006633", text);
}
std::string Cyan(const std::string& text) {
    return Colored("00FFFF", text);
}
std::string Red(const std::string& text) {
    return Colored("FF0000", text);
}
std::string Black(const std::string& text) {
    return Colored("000000", text);
}

class DebugLineTest : public EngineTest {
protected:
    DebugLineTest() {
        Recorder::Prepare();
        // Empty braces leave every colour at its default, which the helpers above rely on. A test
        // can write the same path again before Run() to change them.
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        Write("Data/Logger.yaml", "DebugLogger: {}");
        Write("Data/Events.yaml", R"(
assets:
  Ping: {GameEvent: {}}
  Word: {GameEventString: {}}
  Amount: {GameEventFloat: {}}
  Count: {GameEventInt: {}}
  Pair: {GameEventStringBoolean: {}}
)");
    }
    // The argument is the list below the entities key and brings its own indentation; "  []\n"
    // gives a scene without entities.
    void Run(const std::string& entities) {
        Write("Scenes/Main.yaml", "entities:\n" + entities);
        Start().LoadScene("Main");
    }
    /// Calls the wires of the TestAction on /Caller.
    void Call() { Engine().ActiveScene().Find("/Caller")->GetComponent<GameCore::TestAction>()->Invoke(); }
    // Keeps the rich text alone, so that one comparison covers both wording and order. The level
    // of a line has to be read from Lines().
    Strings RichLines(const Engine::LogCapture& capture) {
        Strings lines;
        for (const Engine::LogLine& line : capture.Lines())
            lines.push_back(line.richText);
        return lines;
    }
};

TEST_F(DebugLineTest, TypedListenersLogBeforeAnsweringWithTheirPayloads) {
    Run(R"(
  - name: L
    components:
      - GameEventListenerString:
          Event: $Data/Events/Word
          debug: true
          Responce: [{target: $Data/Logger, call: Log}]
      - GameEventListenerStringBoolean:
          Event: $Data/Events/Pair
          debug: true
  - name: Caller
    components:
      - TestAction:
          action:
            - {target: $Data/Events/Word, call: Raise, with: hi}
            - {target: $Data/Events/Pair, call: Raise, with: [two, false]}
)");
    // Created after Run(), so that lines logged while the scene loads stay out of the comparison.
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Call();
    const std::string raisedOn = Action("Raised On") + " " + Comp("L");
    // The listener's own line stands before "hi", which its response writes through the Logger
    // asset. The pair listener has no response and logs all the same, with each payload value on a
    // line of its own and the boolean written as False.
    EXPECT_EQ(RichLines(capture),
              (Strings{Action("OnEvent") + " " + AssetName("[Word]") + "\n" + Cyan("hi") + "\n" + raisedOn +
                           " (at /L:GameEventListenerString)",
                       "hi",
                       Action("OnEvent") + " " + AssetName("[Pair]") + "\n" + Cyan("two") + "\n" +
                           Cyan("False") + "\n" + raisedOn + " (at /L:GameEventListenerStringBoolean)"}));
}

TEST_F(DebugLineTest, UntypedAndFloatListenersLogAfterAnsweringWithTheHandlers) {
    Run(R"(
  - name: U
    components:
      - GameEventListener:
          _event: $Data/Events/Ping
          _debug: true
          _responce: [{target: $Data/Logger, call: Log, with: answered}]
  - name: F
    components:
      - Recorder: {}
      - GameEventListenerFloat:
          Event: $Data/Events/Amount
          multiplayer: 2
          debug: true
          Responce: [{target: ".:Recorder", call: TakeFloat}]
      - GameEventListenerFloat:
          Event: $Data/Events/Amount
          Responce: [{target: ".:Recorder", call: TakeFloat}]
  - name: Caller
    components:
      - TestAction:
          action:
            - {target: $Data/Events/Ping, call: Raise}
            - {target: $Data/Events/Amount, call: Raise, with: 1.5}
)");
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Call();
    // Here the response comes first: "answered" stands before the listener's line. For the float
    // event the head shows the value as raised, 1.5, although the handler receives 1.5 x 2 = 3.
    // The handlers follow, each as the name of its entity or asset, its type and its method.
    EXPECT_EQ(RichLines(capture),
              (Strings{"answered",
                       Action("OnEvent") + " " + AssetName("Ping") + " " + Action("Raised") + "\n" +
                           Action("WiredEvent") + ":\n" + Black("Logger") + ": " + Comp("DebugLogger") + "." +
                           Action("Log") + " \n",
                       Action("OnEvent") + " " + AssetName("Amount") + "\n" + Action("WiredEventFloat") +
                           ":" + Red("1.5") + "\n" + Black("F") + ": " + Comp("Recorder") + "." +
                           Action("TakeFloat") + " \n"}));
    EXPECT_EQ(Recorder::Journal(), (Strings{"F:1.5", "F:3"}))
        << "the last enabled answers first; the default multiplier passes the value unchanged";
}

TEST_F(DebugLineTest, IntListenerLogsEachHandlerBeforeAnswering) {
    Run(R"(
  - name: L
    components:
      - Recorder: {}
      - GameEventListernerInt:
          Event: $Data/Events/Count
          debug: true
          Responce:
            - {target: ".:Recorder", call: TakeInt}
            - {target: $Data/Logger, call: Log, with: answered}
      - GameEventListernerInt:
          Event: $Data/Events/Count
          Responce: [{target: ".:Recorder", call: TakeInt}]
  - name: Caller
    components:
      - TestAction:
          action: [{target: $Data/Events/Count, call: Raise, with: 7}]
)");
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Call();
    const std::string head = Action("WiredEventInt<Int>") + " : ";
    // One line for each handler, all of them before the first answer, so "answered" comes last.
    // The brackets show the payload 7 even for Log, which is wired with a text of its own. The
    // place at the end is a scene path with the component for an entity and an asset path for the
    // Logger.
    EXPECT_EQ(RichLines(capture), (Strings{head + Comp("L") + "." + Black("Recorder") + "." +
                                               Action("TakeInt") + "(" + Red("7") + ") (at /L:Recorder)",
                                           head + Comp("Logger") + "." + Black("DebugLogger") + "." +
                                               Action("Log") + "(" + Red("7") + ") (at Data/Logger)",
                                           "answered"}))
        << "the listener without debug writes nothing";
}

TEST_F(DebugLineTest, TextFunctions) {
    Run("  []\n");
    using namespace GameCore::DebugStringExtensions;
    EXPECT_EQ(comp("x"), Comp("x"));
    EXPECT_EQ(a("x"), Action("x"));
    EXPECT_EQ(err("x"), Colored("B30000", "x"));
    EXPECT_EQ(warn("x"), Colored("F8C914", "x"));
    // 0.5 x 255 = 127.5 is rounded up to 128, hex 80. The flag adds the alpha to the printed text,
    // while the colour tag stays at six digits.
    EXPECT_EQ(Log(Engine::Color{1, 0.5f, 0, 0.5f}, false), Colored("FF8000", "FF8000"));
    EXPECT_EQ(Log(Engine::Color{1, 0.5f, 0, 0.5f}, true), Colored("FF8000", "FF800080"));

    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(Log(&numbers, false), "3 items Int\n------\n1\n2\n3\n");
    // A null list still gets its header with the item type, and Null takes the place of the count.
    EXPECT_EQ(Log(static_cast<const std::vector<int>*>(nullptr), false), "Null items Int\n------\n");
    // Each item goes through the function and then the format: 1 becomes 10 and, padded to three
    // digits, <010>. The separator also follows the last item.
    EXPECT_EQ(Log(
                  &numbers, [](int n) { return n * 10; }, false, "<{0:D3}>", ","),
              "3 items Int\n------\n<010>,<020>,<030>,");
    EXPECT_EQ(Log(static_cast<const Engine::Callback<>*>(nullptr)), Colored("B30000", "null"));

    GameCore::WiredEventInt empty;
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    EXPECT_EQ(Log(empty, 4), Action("WiredEventInt") + ":" + Red("4") + "\n");
    // Addresses are compared because LogRet() has to hand back the event it was given; a copy
    // would fail here.
    EXPECT_EQ(&LogRet(empty, true, 4), &empty);
    EXPECT_TRUE(capture.Lines().empty()) << "no handler, no line";

    Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Box");
    entity.AddComponent<Recorder>();
    // The flag chooses between the entity's name with the type in brackets and the type alone.
    EXPECT_EQ(Log(entity.GetComponent<Recorder>(), true), Comp("Box (Recorder)") + "[1]");
    EXPECT_EQ(Log(entity.GetComponent<Recorder>(), false), Comp("Recorder") + "[1]");
    auto& logger = Engine().Assets().Load("Data/Logger");
    EXPECT_EQ(Log(&logger, true), AssetName("Logger (DebugLogger)"));
    EXPECT_EQ(Log(&logger, false), Comp("DebugLogger"));
    // A null asset gives an empty text, unlike the null callback above, which prints a coloured
    // null.
    EXPECT_EQ(Log(static_cast<const Engine::Asset*>(nullptr), true), "");
}

TEST_F(DebugLineTest, AMissingObjectArgumentIsLeftOutOfTheHead) {
    Run("  []\n");
    using GameCore::DebugStringExtensions::Log;
    GameCore::WiredEventEntity event;
    Engine::Entity& fox = Engine().ActiveScene().CreateEntity("Fox");
    EXPECT_EQ(Log(event, &fox), Action("WiredEventEntity") + ":" + Red("Fox (Entity)") + "\n");
    // The head stops at the colon, without even an empty colour tag. The empty string below keeps
    // its tag, so a reader can tell the two apart.
    EXPECT_EQ(Log(event, static_cast<Engine::Entity*>(nullptr)), Action("WiredEventEntity") + ":\n");
    EXPECT_EQ(Log(GameCore::WiredEventString{}, std::string()),
              Action("WiredEventString") + ":" + Red("") + "\n")
        << "an empty text is still an argument";
}

TEST_F(DebugLineTest, ColoursComeFromTheSettingsAsset) {
    // Replaces the empty settings written by the constructor. It has to come before Run(), which
    // starts the engine on these files.
    Write("Data/DebugLogSettings.yaml",
          "DebugLogSettings: {ComponentColor: [1, 0, 0], ActionColor: [0, 0, 1, 0.5]}");
    Run("  []\n");
    EXPECT_EQ(GameCore::DebugStringExtensions::comp("x"), Colored("FF0000", "x"));
    EXPECT_EQ(GameCore::DebugStringExtensions::a("x"), Colored("0000FF", "x")) << "alpha is left out";
    // The settings name no asset colour, so this role keeps its default.
    EXPECT_EQ(GameCore::DebugStringExtensions::asset("x"), AssetName("x"));
}

TEST_F(DebugLineTest, LoggerOperationsAreWirable) {
    Run(R"(
  - name: Caller
    components:
      - TestAction:
          action:
            - {target: $Data/Logger, call: Log, with: plain}
            - {target: $Data/Logger, call: LogErrorColor, with: red}
            - {target: $Data/Logger, call: LogError, with: bad}
            - {target: $Data/Logger, call: Log, with: /Caller}
            - {target: $Data/Logger, call: Break}
)");
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    // The counter may already have moved, so the check at the end compares against this starting
    // value.
    const size_t pauses = Engine::Log::PauseRequests();
    {
        // Announces the one error that the wires are going to log, for the length of the call
        // alone.
        ExpectLogError expected("bad");
        Call();
    }
    // Five wires give four lines: Break writes nothing and shows up in the pause count instead.
    // The argument /Caller reaches Log as the entity, not as text, and is printed with its name,
    // type and path.
    EXPECT_EQ(RichLines(capture),
              (Strings{"plain", Colored("B30000", "red"), "bad", "go : Caller (Entity) (at /Caller)"}));
    // LogError adds no colour to its text, so the level is what tells this line from a plain one.
    EXPECT_EQ(capture.Lines()[2].level, Engine::LogLevel::Error);
    EXPECT_EQ(Engine::Log::PauseRequests(), pauses + 1);
}

TEST_F(DebugLineTest, TheDirectionAidKnowsItsTarget) {
    // Goal stands after Aid in the list, so the path refers to an entity that comes later in the
    // scene.
    Run(R"(
  - name: Aid
    components:
      - DebugSelfDirectionToTransfrom: {_targetReference: /Goal}
      - DebugSelfDirectionToTransfrom: {}
  - name: Goal
)");
    auto aids = Engine()
                    .ActiveScene()
                    .Find("/Aid")
                    ->GetComponents<GameCore::DebugTools::DebugSelfDirectionToTransfrom>();
    EXPECT_EQ(aids[0]->Target(), &Engine().ActiveScene().Find("/Goal")->GetTransform());
    // Without a reference the target is null, so code that uses Target() has to allow for that.
    EXPECT_EQ(aids[1]->Target(), nullptr);
}

}  // namespace
}  // namespace Tests
