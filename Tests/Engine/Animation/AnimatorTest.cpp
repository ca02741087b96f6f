/*
 * Plays a model with one bone through a small state graph and checks the bone's pose, the changes
 * of state, the events and the order of state callbacks. The fixture writes the model, the
 * controller and the scene as files, loads them and keeps pointers to the animator and the bone.
 * Time then moves mainly through Advance with set amounts, so that each sample falls at a known
 * time of a clip. Both receiving components sit on the animated entity and write to one shared
 * journal, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Register.h"
#include "Tests/Engine/Models/GltfText.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// Static, so that tests can read it without finding a component. Entries stay until somebody
// clears them.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Answers animation events by name.
class EventReceiver : public Engine::Component {
public:
    // Events find their operation by these names. "Receive" is given the event's argument as text,
    // and "Tick" takes none.
    static void Describe(Engine::Type<EventReceiver>& type) {
        type.Operation("Receive", &EventReceiver::Receive).Operation("Tick", &EventReceiver::Tick);
    }
    void Receive(const std::string& text) { journal().push_back("Receive " + text); }
    void Tick() { journal().push_back("Tick"); }
};

/// Writes down the states it is told of.
class StateJournal : public Engine::StateBehaviour {
public:
    static void Describe(Engine::Type<StateJournal>& type) { type.Base<Engine::StateBehaviour>(); }
    void StateEnter(Engine::Animator& a, int hash) override { journal().push_back("enter " + Name(a, hash)); }
    void StateExit(Engine::Animator& a, int hash) override { journal().push_back("exit " + Name(a, hash)); }

private:
    // A hash cannot be turned back into a name, so the known names are hashed and compared. A new
    // state in the controller must be added here too, or it is written down as "?".
    static std::string Name(Engine::Animator&, int hash) {
        for (const char* n : {"Left", "Right", "Slide", "Turn", "Ping"})
            if (Engine::Animator::StringToHash(n) == hash) return n;
        return "?";
    }
};

// The bone's clips, in the file's space (x to the model's left, so engine x is the negative).
const std::vector<TestClip> clips = {
    {"Slide", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 2, 0, 0}}}, ""},
    {"Turn", {{"rotation", "STEP", {0, 0.5f}, {0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f}}}, ""},
    {"Left", {{"translation", "LINEAR", {0, 1}, {1, 0, 0, 1, 0, 0}}}, ""},
    {"Right", {{"translation", "LINEAR", {0, 1}, {-1, 0, 0, -1, 0, 0}}}, ""},
    {"Ping",
     {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 0, 0, 0}}},
     R"({"events": [{"time": 0.5, "function": "Receive", "argument": "hello"}, {"time": 0.8, "function": "Tick"}]})"},
};

// Each way out of Left hangs on a parameter of its own, so a test can choose one by setting a
// single value. A fade of 0 makes the change complete at once. Slide alone has a way back, by time
// and without a condition. Ping gets one more event here, beside the two inside its clip, and no
// component answers to its name.
const char* const controller = R"(AnimatorController:
  parameters:
    - {name: Go, type: Bool}
    - {name: Count, type: Int}
    - {name: Level, type: Float}
    - {name: Jump, type: Trigger}
  states:
    - {name: Left, clip: Left}
    - {name: Right, clip: Right}
    - {name: Slide, clip: Slide, loop: false}
    - {name: Turn, clip: Turn, loop: false}
    - {name: Ping, clip: Ping, events: [{time: 0.95, function: Nobody}]}
  defaultState: Left
  transitions:
    - {from: Left, to: Right, conditions: [{parameter: Go}], fade: 0}
    - {from: Left, to: Slide, conditions: [{parameter: Count, mode: Equals, threshold: 3}], fade: 0}
    - {from: Left, to: Turn, conditions: [{parameter: Level, mode: Greater, threshold: 0.5}], fade: 0}
    - {from: Left, to: Ping, conditions: [{parameter: Jump}], fade: 0}
    - {from: Slide, to: Left, hasExitTime: true, exitTime: 0.5, fade: 0}
)";

class AnimatorTest : public EngineTest {
protected:
    // The order matters: the types must be registered and the files written before the scene is
    // loaded, because the scene names all of them.
    AnimatorTest() {
        static const bool registered = [] {
            Engine::Register<EventReceiver>("Tests.EventReceiver");
            Engine::Register<StateJournal>("Tests.StateJournal");
            return true;
        }();
        (void)registered;
        journal().clear();
        Write("Models/Test.gltf", TestGltf(clips));
        Write("Tests/Controller.yaml", controller);
        Write("Scenes/Main.yaml", R"(entities:
  - name: Thing
    components:
      - Model: {path: Models/Test}
      - Animator: {controller: $Tests/Controller}
      - EventReceiver: {}
      - StateJournal: {}
)");
        Start();
        Engine().LoadScene("Main");
        Engine::Entity& thing = *Engine().ActiveScene().Find("/Thing");
        animator = thing.GetComponent<Engine::Animator>();
        // The model's nodes are already entities once the scene is loaded, so the bone can be
        // found before the first frame.
        bone = &thing.Find("Root/Bone")->GetTransform();
    }

    Engine::Animator* animator = nullptr;
    Engine::Transform* bone = nullptr;
};

TEST_F(AnimatorTest, ClipsSampledAtKnownTimesPoseTheBone) {
    Frames(1);  // the frame's animation step binds and plays the default state
    EXPECT_EQ(animator->CurrentStateName(), "Left");
    // The clip holds the bone at x = 1 in the file, which is -1 in the engine.
    EXPECT_NEAR(bone->LocalPosition().x, -1, 1e-5f);

    animator->Play("Slide");
    // Slide goes from 0 to 2 in one second, so 0.25 s gives 0.5, and mirrored -0.5.
    animator->Advance(0.25f);
    EXPECT_NEAR(bone->LocalPosition().x, -0.5f, 1e-5f) << "linear, mirrored into the engine's space";
    animator->Play("Turn");
    // Play starts the state at time 0, so this samples 0.4 s, before the key at 0.5, and the next
    // Advance samples 0.6 s, after it.
    animator->Advance(0.4f);
    EXPECT_NEAR(bone->Forward().z, 1, 1e-5f) << "a step key holds until the next";
    animator->Advance(0.2f);
    EXPECT_NEAR(bone->Forward().x, -1, 1e-4f) << "a quarter turn towards the model's left";
}

// Left holds the bone at -1 and Right at 1, so the bone shows the weights directly: half way gives
// 0, three quarters give -0.25 + 0.75 = 0.5, and at 1.05 s the fade is over. During the fade the
// current state is already the one being entered.
TEST_F(AnimatorTest, ACrossFadeBlendsTheTwoStates) {
    animator->Play("Left");
    animator->CrossFade("Right", 1.0f);
    animator->Advance(0.5f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Right");
    EXPECT_NEAR(bone->LocalPosition().x, 0, 1e-4f);
    animator->Advance(0.25f);
    EXPECT_NEAR(bone->LocalPosition().x, 0.5f, 1e-4f);
    animator->Advance(0.3f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(bone->LocalPosition().x, 1, 1e-5f);
}

TEST_F(AnimatorTest, TransitionsFireOnParametersAndExitTime) {
    using A = Engine::Animator;
    // Each case sets parameters on a fresh animator in Left and names the state expected after one
    // short advance. The case at the threshold shows that Greater is strict: 0.5 is not above 0.5.
    const struct {
        const char* what;
        std::function<void(A&)> set;
        const char* state;
    } cases[] = {
        {"bool", [](A& a) { a.SetBool("Go", true); }, "Right"},
        {"int equal", [](A& a) { a.SetInteger("Count", 3); }, "Slide"},
        {"int unequal", [](A& a) { a.SetInteger("Count", 2); }, "Left"},
        {"float above", [](A& a) { a.SetFloat(A::StringToHash("Level"), 0.7f); }, "Turn"},
        {"float at the threshold", [](A& a) { a.SetFloat("Level", 0.5f); }, "Left"},
        {"trigger", [](A& a) { a.SetTrigger("Jump"); }, "Ping"},
        {"trigger reset", [](A& a) { a.SetTrigger("Jump"), a.ResetTrigger("Jump"); }, "Left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Goes back to the default state and forgets the parameters. Without it, Go from the first
        // case would still be set and lead every later case to Right.
        animator->Rebind();
        c.set(*animator);
        animator->Advance(0.01f);
        EXPECT_EQ(animator->CurrentStateName(), c.state);
    }
    EXPECT_FALSE(animator->GetBool("Jump")) << "the transition used the trigger up";

    animator->Play("Slide");
    // Slide is left by time alone: 0.4 s is before the exit time and 0.6 s after it.
    animator->Advance(0.4f);
    EXPECT_EQ(animator->CurrentStateName(), "Slide");
    animator->Advance(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Left") << "past the exit time of 0.5";
}

TEST_F(AnimatorTest, EventsCallTheOperationByNameWithTheirText) {
    animator->Play("Ping");
    animator->Advance(0.4f);
    EXPECT_TRUE(journal().empty() || journal().back() == "enter Ping");
    // Drops the entry about the state, so that the lists below hold events only.
    journal().clear();
    animator->Advance(0.2f);
    animator->Advance(0.3f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"Receive hello", "Tick"}));
    {
        // The block limits the expected error to this one advance, the first to pass the event at
        // 0.95.
        ExpectLogError unanswered("'Nobody' of clip 'Ping' finds no operation");
        animator->Advance(0.7f);  // round the loop, to 0.6 s of the second pass
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"Receive hello", "Tick", "Receive hello"}));
}

TEST_F(AnimatorTest, StateBehavioursHearEnterAndExitInOrder) {
    Frames(1);
    // Right is entered as soon as the fade begins, but Left is exited only when it ends, after 0.6
    // s of advances against a fade of 0.5. Play has no fade, so there the exit comes before the
    // enter.
    animator->CrossFade("Right", 0.5f);
    animator->Advance(0.3f);
    animator->Advance(0.3f);
    animator->Play("Turn");
    EXPECT_EQ(journal(), (std::vector<std::string>{"enter Left", "enter Right", "exit Left", "exit Right",
                                                   "enter Turn"}));
}

TEST_F(AnimatorTest, NameHashesAreFixedAndDistinct) {
    // The second string is put together at run time, so equal hashes must come from the characters
    // and not from a shared literal. Case counts as well.
    EXPECT_EQ(Engine::Animator::StringToHash("Idle"),
              Engine::Animator::StringToHash(std::string("Id") + "le"));
    EXPECT_NE(Engine::Animator::StringToHash("Idle"), Engine::Animator::StringToHash("idle"));
    EXPECT_EQ(Engine::Animator::StringToHash(""), static_cast<int>(2166136261u));
}

}  // namespace
}  // namespace Tests
