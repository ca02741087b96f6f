/*
 * Checks whom a melee attack hits, in whose name and what it reports, on a scene where an alpaca's
 * sight and animation drive its horns. Sight adds targets to the attack and to a target selector
 * and takes them away again, while an event in the look's clip calls MakeAttack. A hit on a probe
 * reaches the journal twice, from the victim and from the attack's own event, so the order of
 * lines shows the order of steps. Three tests call the attack directly; the last runs the whole
 * chain over frames.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Combat/MeleeAttack.h"
#include "QuestEngine/World/Combat/TargetSelector.h"
#include "Tests/Combat/CombatTest.h"
#include "Tests/Engine/Models/GltfText.h"

namespace Tests {
namespace {

// The alpaca's horns sit below its animal and spare friends; a loose melee attack has neither an
// animal above it nor a resolver. The alpaca's look butts once a second, the blow landing halfway,
// and the alpaca looks along +z for prey on layer 8. The statue plays the same clip with no use for its blow.
const char* const pasture = R"(entities:
  - name: Ground
    position: [-32, 0, -32]
    components: [{Terrain: {gridSize: 32, cellSize: 2}}, {TerrainCollider: {}}]
  - name: Log
    components: [{CombatLog: {}}]
  - name: Alpaca
    components:
      - Animal: {}
      - FieldOfView:
          _viewAngle: 60
          _targetMask: $Data/Masks/Prey
          _obstacleMask: $Data/Masks/Shy
          _onTargetFound: [{target: "/Alpaca/Horns:MeleeAttack", call: AddTarget}, {target: "/Alpaca:TargetSelector", call: AddTarget}]
          _onTargetLost: [{target: "/Alpaca/Horns:MeleeAttack", call: RemoveTarget}, {target: "/Alpaca:TargetSelector", call: RemoveTarget}]
      - TargetSelector:
          _strategy: $Data/Nearest
          _OnTargetFound: [{target: "/Alpaca:AligmentToTarget", call: OnTargetFound}, {target: "/Log:CombatLog", call: Chose}]
          _OnTargetLost: [{target: "/Alpaca:AligmentToTarget", call: OnTargetLost}]
      - AligmentToTarget: {}
    children:
      - name: Look
        components:
          - Model: {path: Models/Test}
          - Animator: {controller: $Data/Butting}
          - AnimationToAttackProvider: {onAttack: [{target: "/Alpaca/Horns:MeleeAttack", call: MakeAttack}]}
      - name: Horns
        components:
          - Tests.SparingResolver: {}
          - MeleeAttack: {_damage: 7, _onAttack: [{target: "/Log:CombatLog", call: Hit}]}
  - name: Loose
    components: [{MeleeAttack: {_onAttack: [{target: "/Log:CombatLog", call: Hit}]}}]
  - name: Statue
    position: [20, 0, 0]
    components:
      - Model: {path: Models/Test}
      - Animator: {controller: $Data/Butting}
      - DummyAttacAnimationEvent: {}
  - {name: Wolf, position: [30, 0, 30], layer: 8, components: [{BoxCollider: {}}, {Tests.DamageProbe: {}}]}
  - {name: Dog, position: [-30, 0, 30], tag: Friend, layer: 8, components: [{BoxCollider: {}}, {Tests.DamageProbe: {}}]}
  - {name: Rock, position: [30, 0, -30]}
)";

class MeleeTest : public CombatTest {
protected:
    // The data files are written before the scene that names them is opened, and the player
    // variable is filled after it, since the alpaca must exist by then.
    MeleeTest() {
        // Two equal keys at 0 and 1 s give a clip one second long that moves nothing; it is there
        // to carry the event at 0.5 s.
        Write("Models/Test.gltf",
              TestGltf({{"Butt", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 0, 0, 0}}}, ""}}));
        Write("Data/Butting.yaml", R"(AnimatorController:
  states:
    - {name: Butt, clip: Butt, loop: true, events: [{time: 0.5, function: Attack}]}
  defaultState: Butt
)");
        // 256 is 1 << 8, the bit of layer 8, where the wolf and the dog are.
        Write("Data/Masks.yaml", R"(assets:
  Prey: {LayerDetectionMask: {_layerMask: 256}}
  Shy: {TagDetectionMask: {_tag: Shy}}
)");
        Write("Data/Player.yaml", "TransformVariable: {}");
        Write("Data/Nearest.yaml", "NearTargetSelectionStrategy: {_player: $Data/Player}");
        Open(pasture);
        Asset<GameCore::TransformVariable>("Data/Player").SetValue(&At("/Alpaca").GetTransform());
    }
    QuestEngine::MeleeAttack& Horns() { return Get<QuestEngine::MeleeAttack>("/Alpaca/Horns"); }
};

TEST_F(MeleeTest, EveryTargetIsHitFromTheLastToTheFirstInTheAnimalsName) {
    Horns().AddTarget(&At("/Wolf"));
    Horns().AddTarget(&At("/Rock"));
    Horns().AddTarget(&At("/Dog"));
    Horns().AddTarget(&At("/Wolf"));
    Horns().MakeAttack();
    // Each receiver takes the hit before it is announced; the friend and the rock take nothing.
    EXPECT_EQ(TakeLines(), (Texts{"took Wolf by Alpaca 7", "hit Wolf by Alpaca 7", "took Wolf by Alpaca 7",
                                  "hit Wolf by Alpaca 7"}));

    // The wolf was added twice and each removal takes one entry, so it needs two calls. That
    // leaves the dog alone in reach, and the resolver refuses it.
    Horns().RemoveTarget(&At("/Wolf"));
    Horns().RemoveTarget(&At("/Rock"));
    Horns().RemoveTarget(&At("/Wolf"));
    Horns().MakeAttack();
    EXPECT_TRUE(TakeLines().empty());
    const QuestEngine::DamageSystem::DamageValues& refused = Horns().GetDamageValues();
    EXPECT_EQ(refused.Target(), &At("/Dog")) << "the record is kept though the friend is spared";
    EXPECT_EQ(refused.Damager(), &At("/Alpaca"));
    EXPECT_EQ(refused.Amount(), 7);
}

TEST_F(MeleeTest, DestroyedTargetsAreDroppedAtTheNextAttack) {
    Horns().AddTarget(&At("/Rock"));
    Horns().AddTarget(&At("/Wolf"));
    // The frame lets the destruction take effect before the attack, which then passes over the
    // dead entry and removes it from its list.
    Engine().Destroy(At("/Rock"));
    Frames(1);
    Horns().MakeAttack();
    EXPECT_EQ(TakeLines(), (Texts{"took Wolf by Alpaca 7", "hit Wolf by Alpaca 7"}));
    ASSERT_EQ(Horns().Targets().size(), 1u);
}

TEST_F(MeleeTest, WithoutAnAnimalOrAResolverItHitsAnyoneInNoOnesName) {
    // This attack sets no damage, so the 10 in the journal is the default. With no resolver beside
    // it even the dog, tagged Friend, is hit.
    auto& loose = Get<QuestEngine::MeleeAttack>("/Loose");
    loose.AddTarget(&At("/Dog"));
    loose.MakeAttack();
    EXPECT_EQ(TakeLines(), (Texts{"took Dog by null 10", "hit Dog by null 10"}));
}

TEST_F(MeleeTest, SightFillsTheReachAndTheBlowOfTheClipHitsWhatIsInIt) {
    Seconds(1.6f);  // two blows, at 0.5 and 1.5 s
    EXPECT_TRUE(TakeLines().empty()) << "nothing is in sight yet";

    // Both now stand about 18 degrees off the alpaca's axis, inside the 30 on either side that a
    // cone of 60 allows. The run from 1.6 to 2.6 s holds one blow, at 2.5 s.
    Place("/Wolf", {1, 0, 3});
    Place("/Dog", {-1, 0, 3});
    Seconds(1);
    EXPECT_EQ(TakeLines(), (Texts{"chose Wolf", "took Wolf by Alpaca 7", "hit Wolf by Alpaca 7"}));
    EXPECT_EQ(Get<QuestEngine::TargetSelector>("/Alpaca").Target(), &At("/Wolf").GetTransform());

    // The blow at 3.5 s finds the dog still in reach but spared. The selector does not turn to the
    // dog, and its loss event is not wired to the log, so letting the wolf go writes nothing.
    Place("/Wolf", {30, 0, 30});
    Seconds(1);
    EXPECT_TRUE(TakeLines().empty()) << "out of sight is out of reach";
    EXPECT_EQ(Get<QuestEngine::TargetSelector>("/Alpaca").Target(), nullptr);
}

}  // namespace
}  // namespace Tests
