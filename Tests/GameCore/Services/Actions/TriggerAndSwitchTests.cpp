/*
 * Tests scene components that react to triggers, delays and direct calls. A test writes a scene,
 * starts the engine, loads the scene and then runs frames or calls the component under test. The
 * trigger, delay and switch tests wire events in YAML to a Recorder on the Log entity and compare
 * its journal, a list shared by all recorders, so both the content and the order of events count.
 * The other two check transforms, or the components passed to a listener.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Engine/Types/Register.h"
#include "Engine/Values/Math.h"
#include "GameCore/Services/Actions/ApplyTransformAction.h"
#include "GameCore/Services/Actions/DelayAction.h"
#include "GameCore/Services/Actions/EntityConverter.h"
#include "GameCore/Services/Actions/TriggerActions.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class TriggerAndSwitchTest : public EngineTest {
protected:
    // Runs in the constructor so that Recorder is ready before a scene naming it is loaded.
    TriggerAndSwitchTest() { Recorder::Prepare(); }
    // The result is dereferenced unchecked, so the path must name an entity in the loaded scene.
    Engine::Entity& Find(const std::string& path) { return *Engine().ActiveScene().Find(path); }
};

// Two bodies fall through the gate's trigger; only the one tagged Player is heard.
TEST_F(TriggerAndSwitchTest, TagTriggersHearOnlyTheirTagAndLayerTriggersTheirLayers) {
    // The gate is 1 high, so a sphere of radius 0.2 touches it from y = 0.7 down to -0.7. Both
    // bodies start at y = 2, to the left and right of centre, and fall side by side without
    // meeting. Mask 16 is 1 << 4, which matches the Stranger's layer 4 and not the Player's.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Log
    components: [Recorder: {}]
  - name: Gate
    components:
      - BoxCollider: {isTrigger: true, size: [4, 1, 4]}
      - TriggerTagActions:
          OnEnterTrigger: [{action: [{target: "/Log:Recorder", call: TakeEntity}]}]
          OnExitTrigger: [{action: [{target: "/Log:Recorder", call: TakeEntity}]}]
          OnInsideTrigger: [{action: [{target: "/Log:Recorder", call: TakeBool}]}]
      - TriggerLayersActions:
          OnEnterTrigger: [{layermask: 16, action: [{target: "/Log:Recorder", call: TakeEntity}]}]
  - name: Player
    tag: Player
    position: [-1, 2, 0]
    components: [Rigidbody: {}, SphereCollider: {radius: 0.2}]
  - name: Stranger
    layer: 4
    position: [1, 2, 0]
    components: [Rigidbody: {}, SphereCollider: {radius: 0.2}]
)");
    Start().LoadScene("Main");
    auto& layers = *Find("/Gate").GetComponent<GameCore::TriggerLayersActions>();
    int exits = 0;
    // Mask 8 stands for layer 3, which has no exit entry here. The call attaches to an existing
    // entry and does not create one.
    layers.AddOnExitAction(8, [&](Engine::Entity*) { ++exits; });
    EXPECT_TRUE(layers.OnExitTrigger.empty()) << "no exit entry of that mask: nothing added";
    // Two seconds, enough for both bodies to fall right through.
    Frames(120);
    // The tag component gives the Player's entry, true for being inside, the exit and then false.
    // The Stranger adds one line on entry and none on leaving, as the layer component has no exit
    // entry.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Log:Player", "Log:true", "Log:Stranger",
                                                             "Log:Player", "Log:false"}));
}

TEST_F(TriggerAndSwitchTest, DelayActionRaisesOncePerStartAndTheSwitchSetsItsList) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Log
    components: [Recorder: {}]
  - name: A
  - name: B
    active: false
  - name: Switch
    components:
      - DelayAction: {delay: 0.5, action: [{target: "/Log:Recorder", call: Say, with: later}]}
      - EntityActivatorDeactivator:
          _objects: [{_object: /A, _active: false}, {_object: /B}]
          _onActive: [{target: "/Log:Recorder", call: TakeBool}]
          _onInverseActive: [{target: "/Log:Recorder", call: TakeBool}]
)");
    Start().LoadScene("Main");
    auto& delay = *Find("/Switch").GetComponent<GameCore::DelayAction>();
    // The delay of 0.5 seconds is 30 frames. This start is due near frame 30 and the one made at
    // frame 10 near frame 40, so they overlap without cancelling each other.
    delay.StartInvokeDelayedAction();
    Frames(10);
    delay.StartInvokeDelayedAction();
    // Reaches frame 35, between the two due times, so one line is expected. Ten more frames pass
    // the second.
    Frames(25);
    EXPECT_EQ(Recorder::Journal(), std::vector<std::string>{"Log:later"});
    Frames(10);
    EXPECT_EQ(Recorder::Journal().size(), 2u);

    // Drops the two delay lines so that the comparison below holds the switch's events alone.
    Recorder::Journal().clear();
    auto& toggle = *Find("/Switch").GetComponent<GameCore::EntityActivatorDeactivator>();
    // Active gives each object its listed state: A is listed as false and goes off, while B has no
    // _active and goes on. Deactive gives each the opposite.
    toggle.Active();
    EXPECT_FALSE(Find("/A").ActiveSelf());
    EXPECT_TRUE(Find("/B").ActiveSelf());
    toggle.Deactive();
    EXPECT_TRUE(Find("/A").ActiveSelf());
    EXPECT_FALSE(Find("/B").ActiveSelf());
    // Each call raises _onActive with the new state and then _onInverseActive with its opposite:
    // true, false for Active and false, true for Deactive.
    EXPECT_EQ(Recorder::Journal(),
              (std::vector<std::string>{"Log:true", "Log:false", "Log:false", "Log:true"}));
}

TEST_F(TriggerAndSwitchTest, ApplyTransformPlacesByTheStoredOffsets) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Anchor
    position: [1, 2, 3]
    rotation: [0, 90, 0]
  - name: Mover
    components:
      - ApplyTransformAction: {_target: /Anchor, _localPosition: [0, 1, 0], _localEulerRotation: [0, 90, 0], _localScale: [2, 2, 2]}
  - name: Other
)");
    Start().LoadScene("Main");
    auto& apply = *Find("/Mover").GetComponent<ApplyTransformAction>();
    Engine::Transform& mover = Find("/Mover").GetTransform();
    apply.Apply();
    // The Anchor's turn about y leaves the offset (0, 1, 0) unchanged, so the sum is (1, 2 + 1,
    // 3).
    EXPECT_EQ(mover.Position(), glm::vec3(1, 3, 3));
    EXPECT_EQ(mover.LocalScale(), glm::vec3(1)) << "scale untouched";

    apply.ApplyFrom(&Find("/Other").GetTransform());
    const Engine::Transform& other = Find("/Other").GetTransform();
    // One above the (1, 3, 3) that Apply has just given the Mover, so this check depends on the
    // order of the two calls.
    EXPECT_EQ(other.Position(), glm::vec3(1, 4, 3));
    EXPECT_NEAR(Engine::EulerAngles(other.Rotation()).y, 180, 1e-3) << "own turn, then the stored one";

    // Unlike Apply, this makes the Mover a child of the Anchor, writes the stored values as local
    // ones and includes the scale.
    apply.ApplyLocalWithParenting();
    EXPECT_EQ(mover.GetEntity().Parent(), &Find("/Anchor"));
    EXPECT_EQ(mover.LocalPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(mover.LocalScale(), glm::vec3(2));
    mover.SetLocalRotation(Engine::Euler(0, 45, 0));
    // Goes the other way, from the transform to the stored field, replacing the 90 degrees from
    // the scene with 45.
    apply.SaveLocalRotation();
    EXPECT_NEAR(apply.LocalEulerRotation().y, 45, 1e-3);
}

using RecorderConverter = GameCore::EntityConverter<Recorder>;

TEST_F(TriggerAndSwitchTest, ConvertersPassTheComponentTheirSearchFindsOrNull) {
    // Each instantiation of the converter template is a type of its own and needs a registered
    // name before the scene can use it.
    static const bool registered = [] {
        Engine::Register<RecorderConverter>("Tests.RecorderConverter");
        return true;
    }();
    (void)registered;
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Top
    components: [Recorder: {}]
    children:
      - name: Middle
        components: [Tests.RecorderConverter: {}]
        children:
          - name: Leaf
            components: [Recorder: {}]
)");
    Start().LoadScene("Main");
    auto& converter = *Find("/Top/Middle").GetComponent<RecorderConverter>();
    std::vector<Recorder*> passed;
    converter._to.AddListener(nullptr, [&](Recorder* r) { passed.push_back(r); });
    // Middle has no Recorder itself, so From passes null, while the searches up and down find
    // those of Top and Leaf. The event is raised even when nothing is found, which is why five
    // calls give five entries.
    converter.From();
    converter.FromParent();
    converter.FromChildren();
    converter.From(nullptr);
    converter.From(&Find("/Top/Middle/Leaf"));
    EXPECT_EQ(passed, (std::vector<Recorder*>{nullptr, Find("/Top").GetComponent<Recorder>(),
                                              Find("/Top/Middle/Leaf").GetComponent<Recorder>(), nullptr,
                                              Find("/Top/Middle/Leaf").GetComponent<Recorder>()}));
}

}  // namespace
}  // namespace Tests
