/*
 * Tests the helpers that drive an Animator: parameter setters, a player of states by name, and
 * behaviours that write integers when a state is entered or left. The fixture writes a model, a
 * controller and a scene, adds the helper components a test supplies as YAML, and returns the
 * loaded entity. The controller has no transitions, so states change through Play calls alone.
 * Parameter changes are read back from the Animator straight after the call, without running a
 * frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Entity.h"
#include "Engine/Log/LogCapture.h"
#include "GameCore/Services/Animation/AnimatorHashPlayer.h"
#include "GameCore/Services/Animation/AnimatorParameterSetter.h"
#include "Tests/Engine/Models/GltfText.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// Each clip moves along x from 0 at time 0 to 1, 2 or 3 at time 1. The names must match the clip
// names in the controller.
const std::vector<TestClip> clips = {
    {"Idle", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 1, 0, 0}}}, ""},
    {"Walk", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 2, 0, 0}}}, ""},
    {"Jump", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 3, 0, 0}}}, ""},
};

// Pick and Mood are both integers so that two setters of one type can be told apart. The default
// state Idle is left out of the helpers' own settings, which gives the tests a neutral state to
// return to.
const char* const controller = R"(AnimatorController:
  parameters:
    - {name: Go, type: Bool}
    - {name: Pick, type: Int}
    - {name: Mood, type: Int}
    - {name: Speed, type: Float}
    - {name: Hop, type: Trigger}
  states:
    - {name: Idle, clip: Idle}
    - {name: Walk, clip: Walk}
    - {name: Jump, clip: Jump}
  defaultState: Idle
)";

class AnimationHelperTest : public EngineTest {
protected:
    /// An animated thing with the components given as YAML lines (indented by six spaces).
    Engine::Entity& Thing(const std::string& components) {
        // The files are written before Start and written again on each call, so one test can build
        // several things in turn. References from an earlier call must not be used after the next
        // one.
        Write("Models/Test.gltf", TestGltf(clips));
        Write("Tests/Controller.yaml", controller);
        Write("Scenes/Main.yaml", R"(entities:
  - name: Thing
    components:
      - Model: {path: Models/Test}
      - Animator: {controller: $Tests/Controller}
)" + components);
        Start().LoadScene("Main");
        Frames(1);
        return *Engine().ActiveScene().Find("/Thing");
    }
};

TEST_F(AnimationHelperTest, SettersWriteTheirParameterByTheHashOfItsName) {
    // The last setter gets a ready hash instead of a name, which covers both ways of choosing the
    // parameter.
    Engine::Entity& thing = Thing(R"(      - GameCore.AnimatorBooleanParameterSetter: {_name: Go}
      - GameCore.AnimatorIntParameterSetter: {_name: Pick}
      - GameCore.AnimatorFloatParameterSetter: {_name: Speed}
      - GameCore.AnimatorTriggerSetter: {_name: Hop}
      - GameCore.AnimatorIntParameterSetter: {_parameterHash: )" +
                                  std::to_string(Engine::Animator::StringToHash("Mood")) + "}\n");
    auto& animator = *thing.GetComponent<Engine::Animator>();
    thing.GetComponent<GameCore::AnimatorBooleanParameterSetter>()->OnSet(true);
    // The two integer setters come back in the order of the YAML: index 0 writes Pick and index 1
    // writes Mood.
    thing.GetComponents<GameCore::AnimatorIntParameterSetter>()[0]->OnSet(7);
    thing.GetComponents<GameCore::AnimatorIntParameterSetter>()[1]->OnSet(9);
    thing.GetComponent<GameCore::AnimatorFloatParameterSetter>()->OnSet(0.25f);
    EXPECT_TRUE(animator.GetBool("Go"));
    EXPECT_EQ(animator.GetInteger("Pick"), 7);
    EXPECT_EQ(animator.GetInteger("Mood"), 9);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.25f);
    auto& trigger = *thing.GetComponent<GameCore::AnimatorTriggerSetter>();
    trigger.Set();
    // A trigger is read through GetBool, which stays true until something resets or uses it. No
    // transition exists here to use it up.
    EXPECT_TRUE(animator.GetBool("Hop"));
    trigger.Reset();
    EXPECT_FALSE(animator.GetBool("Hop"));
}

TEST_F(AnimationHelperTest, HashPlayerPlaysByNameAndAlternatesAtRandom) {
    Engine::Entity& thing = Thing(R"(      - GameCore.AnimatorHashPlayer:
          names: [{name: Walk}, {name: Jump}]
)");
    auto& player = *thing.GetComponent<GameCore::AnimatorHashPlayer>();
    auto& animator = *thing.GetComponent<Engine::Animator>();
    EXPECT_EQ(player.AnimationsCount(), 2);
    EXPECT_EQ(player.Hash().at("Jump"), Engine::Animator::StringToHash("Jump"));
    player.Play("Jump");
    EXPECT_EQ(animator.CurrentStateName(), "Jump");
    // A name missing from the list throws instead of being passed on to the Animator.
    EXPECT_THROW(player.Play("Swim"), std::out_of_range);

    std::string last;
    for (int i = 0; i < 8; ++i) {
        player.PlayRandom();
        // With two names and no repeats the states must alternate. The first pass compares with an
        // empty name, so either state is accepted there.
        EXPECT_NE(animator.CurrentStateName(), last);
        last = animator.CurrentStateName();
    }
}

TEST_F(AnimationHelperTest, StateBehavioursWriteIntegersOnEnterAndExit) {
    Engine::Entity& thing = Thing(R"(      - SetIntParameter:
          state: Walk
          _onEnter: [{name: Mood, value: 4}]
          _onExit: [{name: Mood, value: -1}]
)");
    auto& animator = *thing.GetComponent<Engine::Animator>();
    // Entering Walk writes 4 within the Play call. Leaving it for Idle writes -1, a negative value
    // that must come through unchanged.
    animator.Play("Walk");
    EXPECT_EQ(animator.GetInteger("Mood"), 4);
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("Mood"), -1);
}

// A draw equal to the current value moves on by one and wraps to the bottom of the range, which
// need not be zero; each such move writes two lines.
TEST_F(AnimationHelperTest, RandomIntegersSkipTheCurrentValueWithinTheirRange) {
    struct Case {
        int min, max;
    };
    // The ranges start at zero, start above zero, and hold a single value. In {2, 5} with 4 as the
    // current value, a draw of 4 moves to 5, which is outside, and wraps to 2 rather than 0.
    for (Case c : {Case{0, 3}, Case{2, 5}, Case{1, 2}}) {
        Engine::Entity& thing = Thing(
            "      - SelectRandomIntParameter:\n          state: Jump\n"
            "          _onEnter: [{name: Pick, min: " +
            std::to_string(c.min) + ", max: " + std::to_string(c.max) + ", _excludeCurrent: true}]\n");
        auto& animator = *thing.GetComponent<Engine::Animator>();
        // Puts the current value inside the range before the first draw, so even that one can meet
        // it.
        animator.SetInteger("Pick", c.min);
        // Created after the scene is loaded, so it collects lines from the draws alone, and
        // created anew for each case.
        Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
        for (int i = 0; i < 40; ++i) {
            const int before = animator.GetInteger("Pick");
            animator.Play("Jump");
            const int after = animator.GetInteger("Pick");
            EXPECT_GE(after, c.min);
            EXPECT_LT(after, c.max);
            // In {1, 2} the move wraps from 1 back to 1, so the value cannot change and is not
            // required to.
            if (c.max - c.min > 1) {
                EXPECT_NE(after, before);
            }
            // Leaves Jump so that the next Play enters it again, since the draw happens on entry.
            animator.Play("Idle");
        }
        size_t lines = 0;
        for (const Engine::LogLine& line : capture.Lines())
            lines += line.text.starts_with("value : ") ? 1 : 0;
        EXPECT_EQ(lines % 2, 0u);
        // The single-value range collides on each of its 40 draws. With three values, 40 draws
        // without one collision have a chance of about (2/3)^40, or one in ten million.
        EXPECT_GT(lines, 0u) << c.min << " " << c.max;
    }
}

}  // namespace
}  // namespace Tests
