#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestEngine/World/Combat/FieldOfView.h"
#include "Tests/Combat/CombatTest.h"

namespace Tests {
namespace {

// An eye at the origin looking along +z with a cone of 90 degrees and a radius of 10, and one that
// keeps the default cone of 0. Prey is on layer 8; prey tagged Shy counts as hidden.
const char* const field = R"(entities:
  - name: Log
    components: [{CombatLog: {}}]
  - name: Eye
    components:
      - FieldOfView:
          _viewAngle: 90
          _targetMask: $Data/Masks/Prey
          _obstacleMask: $Data/Masks/Shy
          _onTargetFound: [{target: "/Log:CombatLog", call: Found}]
          _onTargetLost: [{target: "/Log:CombatLog", call: Lost}]
  - name: Blind
    components:
      - FieldOfView:
          _targetMask: $Data/Masks/Prey
          _obstacleMask: $Data/Masks/Shy
          _onTargetFound: [{target: "/Log:CombatLog", call: Say, with: "the blind eye saw"}]
  - {name: Hare, position: [1, 0, 5], layer: 8, components: [{SphereCollider: {}}]}
  - {name: Fox, position: [0, 0, -5], layer: 8, components: [{SphereCollider: {}}]}
  - {name: Deer, position: [0, 0, 12], layer: 8, components: [{SphereCollider: {}}]}
  - {name: Rock, position: [-1, 0, 4], tag: Shy, components: [{BoxCollider: {}}]}
  - {name: Vole, position: [-2.5, 0, 7.5], layer: 8, components: [{SphereCollider: {radius: 0.3}}]}
  - {name: Mole, position: [-3, 0, 4], tag: Shy, layer: 8, components: [{SphereCollider: {}}]}
  - name: Pair
    position: [4, 0, 7]
    children:
      - {name: Head, position: [0, 0, 0.6], layer: 8, components: [{SphereCollider: {radius: 0.3}}]}
      - {name: Tail, position: [0, 0, -0.6], layer: 8, components: [{SphereCollider: {radius: 0.3}}]}
)";

class SightTest : public CombatTest {
protected:
    SightTest() {
        Write("Data/Masks.yaml", R"(assets:
  Prey: {LayerDetectionMask: {_layerMask: 256}}
  Shy: {TagDetectionMask: {_tag: Shy}}
)");
        Open(field);
    }
    QuestEngine::FieldOfView& Eye() { return Get<QuestEngine::FieldOfView>("/Eye"); }
    Texts Visible() {
        Texts names;
        for (const auto& target : Eye().VisibleTargets())
            names.push_back(target ? target->GetEntity().Name() : "destroyed");
        return names;
    }
};

TEST_F(SightTest, ItLooksFirstAfterItsRateAndReportsWhatIsInTheConeAndUnhidden) {
    Frames(10);
    EXPECT_TRUE(TakeLines().empty()) << "the first look comes 0.2 s after the first frame";
    Frames(5);
    // Behind, too far, not prey and Shy are not seen; the vole behind the Shy rock is, since the
    // obstacle mask is asked of the target; each collider of the pair is a target of its own.
    EXPECT_EQ(TakeLines(), (Texts{"found Hare", "found Vole", "found Head", "found Tail"}));
    Seconds(1);
    EXPECT_TRUE(TakeLines().empty()) << "what stays in sight is reported once";
}

TEST_F(SightTest, TargetsLeaveSightByTheConeTheRadiusOrAtOnceButTheDestroyedSilently) {
    Seconds(0.3f);
    TakeLines();

    Place("/Hare", {1, 0, -5});
    At("/Vole").SetTag("Shy");
    Place("/Pair/Head", {0, 0, 30});
    Engine().Destroy(At("/Pair/Tail"));
    Seconds(0.25f);
    // A target seen before stays in sight when it becomes hidden.
    EXPECT_EQ(TakeLines(), (Texts{"lost Hare", "lost Head"}));
    EXPECT_EQ(Visible(), (Texts{"Vole"}));

    Eye().RemoveTarget(&At("/Fox"));
    EXPECT_TRUE(TakeLines().empty()) << "what is not in sight cannot be dropped";
    Eye().RemoveTarget(&At("/Vole"));
    EXPECT_EQ(TakeLines(), (Texts{"lost Vole"}));
    EXPECT_TRUE(Visible().empty());
}

}  // namespace
}  // namespace Tests
