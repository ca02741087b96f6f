/*
 * Tests components that connect scene objects to variables. Setters put their own transform,
 * rigidbody or rect transform into a variable while enabled and empty it when disabled, so other
 * code can reach the object through the asset. Steppers change a number once per interval and
 * raise an event at a target. The scenes link both kinds to variables by asset path, and the tests
 * then switch entities on and off or run frames of fixed length. A probe component counts the
 * calls that the steppers' events make.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/JsonText.h"
#include "GameCore/Foundation/Variables/RectTransformVariable.h"
#include "GameCore/Foundation/Variables/RigidbodyVariable.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/GameCore/Foundation/Variables/VariableTest.h"

namespace Tests {
namespace {

using Engine::Vector3;

class SetterAndStepperTest : public VariableTest {
protected:
    // The probe types have to be registered before a scene that names Probe is loaded.
    SetterAndStepperTest() { RegisterProbeTypes(); }
};

TEST_F(SetterAndStepperTest, ASetterBindsItsTransformWhileEnabledAndStoresThePose) {
    Write("Data/Player.yaml", "assets:\n  Body:\n    TransformVariable: {isSavable: true}\n");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Alpaca
    position: [1, 2, 3]
    scale: [2, 2, 2]
    components:
      - TransformVariableSetter: {variable: $Data/Player/Body}
)");
    Start().LoadScene("Main");
    auto& body = Load<GameCore::TransformVariable>("Data/Player/Body");
    Engine::Entity& alpaca = *Engine().ActiveScene().Find("/Alpaca");
    EXPECT_EQ(body.Value().Get(), &alpaca.GetTransform());
    // Binding saves the pose as separate keys made from the variable's name and the part, each
    // holding JSON text.
    EXPECT_EQ(Stored().GetString("Body.position"), GameCore::JsonText(Vector3(1, 2, 3)));
    EXPECT_EQ(Stored().GetString("Body.localScale"), GameCore::JsonText(Vector3(2, 2, 2)));

    std::vector<std::string> seen;
    body.OnValueChanged.Add(
        [&](Engine::Transform* t) { seen.push_back(t ? "callback bound" : "callback empty"); });
    body._onValueChanged().AddListener(
        nullptr, [&](Engine::Transform* t) { seen.push_back(t ? "wired bound" : "wired empty"); });
    // Disabling the entity disables its setter, which empties the variable. Listeners are told
    // with a null transform, callback first, so they have to accept null.
    alpaca.SetActive(false);
    EXPECT_FALSE(body.Value());
    // Compared before the entity is switched on again, because binding would add to the journal.
    EXPECT_EQ(seen, (std::vector<std::string>{"callback empty", "wired empty"}));
    alpaca.SetActive(true);
    EXPECT_EQ(body.Value().Get(), &alpaca.GetTransform());

    // The variable passes the write on to the transform it holds, so the entity itself moves.
    body.SetPosition(Vector3(5, 0, 0));
    EXPECT_EQ(alpaca.GetTransform().Position(), Vector3(5, 0, 0));
    Stop();  // while the handlers' journal still exists
}

TEST_F(SetterAndStepperTest, ARigidbodySetterBindsItsBodyWhileEnabledAndStoresNothing) {
    Write("Data/Player.yaml",
          "assets:\n  Body: {RigidbodyVariable: {isSavable: true}}\n  Copy: {RigidbodyVariable: {}}\n");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Alpaca
    components:
      - Rigidbody: {}
      - RigidbodyVariableSetter: {variable: $Data/Player/Body}
)");
    Start().LoadScene("Main");
    auto& body = Load<GameCore::RigidbodyVariable>("Data/Player/Body");
    auto& copy = Load<GameCore::RigidbodyVariable>("Data/Player/Copy");
    Engine::Entity& alpaca = *Engine().ActiveScene().Find("/Alpaca");
    auto* rigidbody = alpaca.GetComponent<Engine::Rigidbody>();
    EXPECT_EQ(static_cast<Engine::Rigidbody*>(body), rigidbody);
    // A variable can be set from another variable. What is taken over is the rigidbody bound at
    // that moment.
    copy.SetValue(&body);
    EXPECT_EQ(copy.Value().Get(), rigidbody);
    alpaca.SetActive(false);
    EXPECT_FALSE(body.Value());
    // Body is marked savable, but a rigidbody binding has no stored form, so no key appears.
    EXPECT_FALSE(Stored().HasKey("Body"));
}

TEST_F(SetterAndStepperTest, ARectTransformReachedThroughItsVariableMovesByItsAnchoredPosition) {
    Write("Data/Screen.yaml", "assets:\n  Coins: {RectTransformVariable: {}}\n");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Counter
        components:
          - RectTransform: {anchoredPosition: [10, 20]}
          - RectTransformVariableSetter: {variable: $Data/Screen/Coins}
)");
    Start().LoadScene("Main");
    GameCore::RectTransformReference target;
    // A new reference uses its constant, which is empty here, and reaching through it throws.
    EXPECT_THROW(target.AnchoredPosition(), Engine::DeadReference);
    target.UseConstant = false;
    target.Variable = &Load<GameCore::RectTransformVariable>("Data/Screen/Coins");
    EXPECT_EQ(target.AnchoredPosition(), glm::vec2(10, 20));
    // The write passes through the reference and the variable to the component in the scene, as
    // the next check on the component shows.
    target.SetAnchoredPosition({-5, 7});
    auto* counter = Engine().ActiveScene().Find("/Canvas/Counter")->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(counter->AnchoredPosition(), glm::vec2(-5, 7));

    // The authoring command links a variable of the setter's own in place of the shared one.
    counter->GetEntity().GetComponent<GameCore::RectTransformVariableSetter>()->CreateVariableInstance();
    // Disabling makes the setter empty whichever variable it is linked to. That is now its own
    // instance, so the shared one keeps the counter.
    counter->GetEntity().SetActive(false);
    EXPECT_EQ(target.Variable->Value().Get(), counter) << "the shared one is no longer the setter's";
}

TEST_F(SetterAndStepperTest, StepsKeepTheAuthoredDirectionsAndRaiseTheEventAtTheTarget) {
    Write("Data/Numbers.yaml", R"(
assets:
  Down:
    FloatVariable: {_value: 3}
  Up:
    FloatVariable: {_value: 3}
  Past:
    IntVariable: {}
  Fast:
    IntVariable: {}
  Goal:
    IntVariable: {_value: 100}
)");
    // The probe adds 1 for Down's event and 100 for Past's, so a single count tells the two
    // sources apart. Steppers that name no target use 0.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Steppers
    components:
      - Probe: {}
      - FloatVariableValueChangerInIntervalTime:
          _variable: $Data/Numbers/Down
          _onReachedTargetValue: [{target: ".:Probe", call: Add, with: 1}]
      - FloatVariableValueChangerInIntervalTime:
          _typeChange: Decrease
          _variable: $Data/Numbers/Up
      - IntVariableValueChangerInIntervalTime:
          _destinationType: Continue
          _variable: $Data/Numbers/Past
          _onReachedTargetValue: [{target: ".:Probe", call: Add, with: 100}]
      - IntVariableValueChangerInIntervalTime:
          _typeChange: Decrease
          _intervalTime: 0
          _targetValue: $Data/Numbers/Goal
          _variable: $Data/Numbers/Fast
)");
    Start().LoadScene("Main");
    auto& down = Load<GameCore::FloatVariable>("Data/Numbers/Down");
    auto& up = Load<GameCore::FloatVariable>("Data/Numbers/Up");
    auto& past = Load<GameCore::IntVariable>("Data/Numbers/Past");
    auto& fast = Load<GameCore::IntVariable>("Data/Numbers/Fast");
    Probe& reached = *Engine().ActiveScene().Find("/Steppers")->GetComponent<Probe>();

    // Frames of half a second: the first two only fill the interval of one second.
    std::vector<float> downs, ups;
    std::vector<int> fasts;
    for (int frame = 0; frame < 8; ++frame) {
        // The third, fifth and seventh frames make the steps. Down goes from 3 to 0 by ones, and
        // Up, authored with Decrease, goes from 3 to 6. Fast has no interval to fill and adds one
        // per frame, staying well short of its goal of 100.
        Engine().Frame(0.5f);
        downs.push_back(down.Value());
        ups.push_back(up.Value());
        fasts.push_back(fast.Value());
    }
    EXPECT_EQ(downs, (std::vector<float>{3, 3, 2, 2, 1, 1, 0, 0}));
    EXPECT_EQ(ups, (std::vector<float>{3, 3, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(fasts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "an interval of 0 steps every frame";
    // Past starts on its target of 0, so its event is raised at the first step, which also takes
    // it to -1. Two more steps lead to -3 without meeting the target again.
    EXPECT_EQ(past.Value(), -3) << "Continue steps past the target in the frame it reaches it";
    // The whole 100 is Past's single event. Down reached 0 in the seventh frame, but arriving does
    // not raise its event yet.
    EXPECT_EQ(reached.count, 100);

    Engine().Frame(0.5f);
    // The ninth frame completes Down's next interval with the value already at the target, and
    // this raises the event for the first time.
    EXPECT_EQ(reached.count, 101) << "at the target after an interval";
    Engine().Frame(0.5f);
    Engine().Frame(0.5f);
    // The tenth and eleventh frames add one each without waiting for an interval: 100 + 3 = 103.
    EXPECT_EQ(reached.count, 103) << "and again every frame while it stays there";
    // Without Continue the stepper stays at its target and does not step beyond it.
    EXPECT_EQ(down.Value(), 0.0f);
}

}  // namespace
}  // namespace Tests
