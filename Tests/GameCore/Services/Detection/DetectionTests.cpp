/*
 * Tests which entities the detection masks accept and when the radius detectors report an entity
 * coming or going. Masks and scenes are written as YAML, loaded by the engine and then used
 * through their interfaces. The distance tests move a fox that belongs to a shared target set, run
 * frames and compare the enter and exit calls gathered in a list. The tests of the collider
 * detector and of DistanceAction wire events to a Recorder in the scene and compare its journal
 * instead. Frames have to run between a change and the check, since the detectors answer while the
 * engine steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "GameCore/Services/Detection/DetectionMasks.h"
#include "GameCore/Services/Detection/RadiusDetectors.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class DetectionTest : public EngineTest {
protected:
    DetectionTest() { Recorder::Prepare(); }
    Engine::Entity& Find(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    // Loads by the base type, so one helper serves every kind of mask written to the file.
    GameCore::ADetectionMask& Mask(const std::string& name) {
        return Engine().Assets().Load<GameCore::ADetectionMask>("Data/Masks/" + name);
    }
};

TEST_F(DetectionTest, MasksCombineLayersAndTags) {
    // A layer mask holds one bit per layer: 16 is 1 << 4, so it accepts layer 4 and rejects layer
    // 0, whose bit would be 1.
    Write("Data/Masks.yaml", R"(
assets:
  LayerAndTag:
    LayerTagDetectionMask: {typeDetection: And, _layerMask: 16, _tag: Wolf}
  LayerOrTag:
    LayerTagDetectionMask: {typeDetection: OR, _layerMask: 16, _tag: Wolf}
  AllTags:
    LayersTagsDetectionMask: {typeDetection: And, _layerMask: 16, _tags: [Wolf, Fox]}
  AnyTag:
    LayersTagsDetectionMask: {typeDetection: OR, _layerMask: 16, _tags: [Wolf, Fox]}
  NoTags:
    LayersTagsDetectionMask: {typeDetection: And, _layerMask: 16}
  Layer:
    LayerDetectionMask: {_layerMask: 16}
  Tag:
    TagDetectionMask: {_tag: Fox}
  Unset:
    LayerDetectionMask: {}
  FirstFails:
    LogicDetectionMask: {_first: $Data/Masks/Unset, _logic: And}
  FirstPasses:
    LogicDetectionMask: {_first: $Data/Masks/Layer, _logic: OR}
  Both:
    LogicDetectionMask: {_first: $Data/Masks/Layer, _second: $Data/Masks/Tag, _logic: And}
)");
    Write("Scenes/Main.yaml", R"(
entities:
  - {name: WolfOnLayer, layer: 4, tag: Wolf}
  - {name: FoxOnLayer, layer: 4, tag: Fox}
  - {name: WolfElsewhere, layer: 0, tag: Wolf}
)");
    Start().LoadScene("Main");
    struct Case {
        const char* mask;
        bool wolfOnLayer, foxOnLayer, wolfElsewhere;
    };
    // AllTags is false throughout because an entity has one tag and cannot be both Wolf and Fox.
    // NoTags follows the layer alone, so an empty tag list holds nothing back under And. Both
    // needs layer 4 and the tag Fox, which only FoxOnLayer has.
    const Case cases[] = {
        {"LayerAndTag", true, false, false}, {"LayerOrTag", true, true, true},
        {"AllTags", false, false, false},    {"AnyTag", true, true, true},
        {"NoTags", true, true, false},       {"FirstFails", false, false, false},
        {"Both", false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mask(c.mask).IsMasked(&Find("/WolfOnLayer")), c.wolfOnLayer) << c.mask;
        EXPECT_EQ(Mask(c.mask).IsMasked(&Find("/FoxOnLayer")), c.foxOnLayer) << c.mask;
        EXPECT_EQ(Mask(c.mask).IsMasked(&Find("/WolfElsewhere")), c.wolfElsewhere) << c.mask;
    }
    // Its first mask, Unset, names no layer and rejects the wolf, which settles an And before
    // _second is needed.
    auto& firstFails = Engine().Assets().Load<GameCore::LogicDetectionMask>("Data/Masks/FirstFails");
    EXPECT_FALSE(firstFails.IsMasked(&Find("/WolfOnLayer"))) << "the missing second mask is never asked";
    auto& orMissing = Engine().Assets().Load<GameCore::LogicDetectionMask>("Data/Masks/FirstPasses");
    EXPECT_TRUE(orMissing.IsMasked(&Find("/FoxOnLayer")))
        << "OR: the second is asked only when the first fails";
    // WolfElsewhere is on layer 0, so the first mask rejects it and the OR has to turn to _second,
    // which the file leaves out.
    EXPECT_THROW(orMissing.IsMasked(&Find("/WolfElsewhere")), Engine::DeadReference)
        << "a missing mask is a fault";
}

// Sets up one fox and one trigger at the origin with a distance of 2, and keeps what the detector
// reports in order.
class DistanceTriggerTest : public DetectionTest {
protected:
    // The fox joins the set before the trigger is enabled.
    void Load() {
        Write("Data/Targets.yaml", "GameCore.TransformRuntimeSet: {}\n");
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Managers
    components: [FixedTickebleManager: {}]
  - name: Fox
    position: [5, 0, 0]
    components: [TransformRuntimeSetValueSetter: {set: $Data/Targets}]
  - name: Trigger
    components:
      - DistanceTrigger: {_distance: 2, _targets: $Data/Targets}
      - DistanceTriggerRadiusDetector: {}
)");
        Start().LoadScene("Main");
        IRadiusDetector* detector = Find("/Trigger").GetComponent<GameCore::DistanceTriggerRadiusDetector>();
        detector->AddOnEnterRadius(nullptr,
                                   [this](Engine::Entity* e) { heard.push_back("enter " + e->Name()); });
        detector->AddOnExitRadius(nullptr,
                                  [this](Engine::Entity* e) { heard.push_back("exit " + e->Name()); });
    }
    // The trigger stays at the origin, so x is also the distance between the two. The frames let
    // the trigger check the new position before the caller looks at the list.
    void MoveFox(float x) {
        Find("/Fox").GetTransform().SetPosition({x, 0, 0});
        Frames(3);
    }
    std::vector<std::string> heard;
};

TEST_F(DistanceTriggerTest, EntersAtTheDistanceOnceAndLeavesBeyondIt) {
    Load();
    // The distance itself counts as inside: 2 enters, while 2.01 further down is enough to leave.
    MoveFox(2);
    EXPECT_EQ(heard, std::vector<std::string>{"enter Fox"}) << "a target in the set before the enable counts";
    MoveFox(1.5f);
    EXPECT_EQ(heard.size(), 1u) << "once, not at every step";
    MoveFox(2.01f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Fox", "exit Fox"}));
    IRadiusDetector* detector = Find("/Trigger").GetComponent<GameCore::DistanceTriggerRadiusDetector>();
    // The fox stays at 2.01, which is outside 2 but inside 3, so the new entry can come only from
    // the radius.
    detector->SetRadius(3);
    EXPECT_EQ(detector->Radius(), 3);
    Frames(3);
    EXPECT_EQ(heard.back(), "enter Fox") << "the new radius counts at once";
}

TEST_F(DistanceTriggerTest, ARemovedTargetLeavesSilentlyAndComesBackOutside) {
    Load();
    MoveFox(1);
    Engine::Entity& fox = Find("/Fox");
    fox.SetActive(false);
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"enter Fox"}) << "no exit for a removed target";
    // The fox is still at 1, within the distance, so coming back into the set is reported as a
    // fresh entry.
    fox.SetActive(true);
    Frames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Fox", "enter Fox"}));

    auto* trigger = Find("/Trigger").GetComponent<GameCore::DistanceTrigger>();
    trigger->SetEnabled(false);
    MoveFox(9);
    EXPECT_EQ(heard.size(), 2u) << "a disabled trigger checks nothing";

    // The fox was inside when the trigger went off. It now leaves the set before the trigger is
    // enabled and rejoins after, so a third entry shows that the old inside state was dropped.
    MoveFox(1);
    fox.SetActive(false);
    trigger->SetEnabled(true);
    fox.SetActive(true);
    Frames(3);
    EXPECT_EQ(heard.size(), 3u) << "one that left the set while the trigger was off comes back outside";
}

TEST_F(DetectionTest, TheColliderDetectorMakesItsSphereOnFirstUse) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Log
    components: [Recorder: {}]
  - name: Wolf
    components:
      - Rigidbody: {isKinematic: true}
      - ColliderRadiusDetector:
          _onEnterRadius: [{target: "/Log:Recorder", call: TakeEntity}]
          _onExitRadius: [{target: "/Log:Recorder", call: TakeEntity}]
  - name: Rabbit
    position: [0, 0, 5]
    components: [SphereCollider: {radius: 0.2}]
)");
    Start().LoadScene("Main");
    Frames(3);
    IRadiusDetector* detector = Find("/Wolf").GetComponent<GameCore::ColliderRadiusDetector>();
    // This is the first use, and it makes the child entity that the next line takes from the front
    // of the wolf's children.
    detector->SetRadius(6);
    Engine::Entity* sphere = Find("/Wolf").Children().front().get();
    EXPECT_EQ(sphere->Name(), "ColliderRadiusDetector");
    EXPECT_EQ(sphere->Layer(), 2);
    Frames(3);
    EXPECT_EQ(Recorder::Journal(), std::vector<std::string>{"Log:Rabbit"});
    // The rabbit's collider spans about 4.8 to 5.2 from the wolf, inside 6 and outside 2. Both
    // events call TakeEntity, so the second, identical entry in the journal is the exit.
    detector->SetRadius(2);
    Frames(3);
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"Log:Rabbit", "Log:Rabbit"}));
}

TEST_F(DetectionTest, DistanceActionAnswersEveryFrame) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Log
    components: [Recorder: {}]
  - name: Goal
    position: [3, 0, 0]
  - name: Walker
    components:
      - DistanceAction:
          _target: /Goal
          _distance: 4
          _on: [{target: "/Log:Recorder", call: TakeBool}]
          _in: [{target: "/Log:Recorder", call: Say, with: in}]
          _out: [{target: "/Log:Recorder", call: Say, with: out}]
)");
    Start().LoadScene("Main");
    Frames(2);
    // At exactly 4 the action answers false, so its distance is exclusive, unlike that of
    // DistanceTrigger. Each frame gives two entries, the bool first and then in or out, which
    // makes six for three frames.
    Find("/Goal").GetTransform().SetPosition({4, 0, 0});
    Frames(1);
    EXPECT_EQ(Recorder::Journal(),
              (std::vector<std::string>{"Log:true", "Log:in", "Log:true", "Log:in", "Log:false", "Log:out"}));
}

}  // namespace
}  // namespace Tests
