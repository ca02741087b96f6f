/*
 * Checks the components that surround creatures: the relay of hits and deaths, aggression by the
 * player's level, flight after a push, and riders, along with melee hits on creatures and on a
 * dummy. Most tests build a field from text, in which Beast describes a creature and OpenField's
 * second argument adds components to the creatures' kind. They then call the component under test
 * or let time pass, and read the outcome from the journal or from the AI, body, agent and
 * animator. Wiring in the text leads component events to the combat log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Animals/AnimalStateMessage.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/World/Combat/MeleeAttack.h"
#include "QuestEngine/World/NPC/AgressionByPplayerStats.h"
#include "QuestEngine/World/NPC/Flyable.h"
#include "QuestEngine/World/NPC/OnDeathNPCEvents.h"
#include "QuestEngine/World/NPC/RiderNPC.h"
#include "Tests/Combat/CombatTest.h"
#include "Tests/Engine/Models/GltfText.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"

namespace Tests {
namespace {

using CreatureAI::BehaviorType;

/// Fields of one component of a creature, by its type, in the data's braces form without the braces.
using Overrides = std::vector<std::pair<std::string, std::string>>;

// An entity entry that starts on a line of its own, so that it can stand before the creatures in
// the text given to OpenField.
const char* const log = R"(
  - name: Log
    components: [{CombatLog: {}}]
)";

// Builds on CreatureTest rather than CombatTest, so it prepares the combat log itself. That has to
// come before a test opens a field whose text names CombatLog.
class NpcTest : public CreatureTest {
protected:
    NpcTest() { CombatLog::Prepare(); }
    /// A creature of the field's kind whose AI takes `settings` and whose other components `more`.
    static std::string Beast(const std::string& name, glm::vec3 at, const std::string& settings,
                             const Overrides& more = {}) {
        // Each override becomes one more line of the creature's entry, keyed by a colon and the
        // component type: Flyable gives ":Flyable": {...}. The six spaces must match the
        // indentation of the text that Creature returns, or the line would fall outside the
        // creature's block.
        std::string text = Creature(name, at, settings);
        for (const auto& [type, fields] : more)
            text += "      \":" + type + "\": {" + fields + "}\n";
        return text;
    }
    void Seconds(float seconds) { Play(seconds); }
    LogGuard guard;
};

TEST_F(NpcTest, TheCreaturesHitsAndTheEndOfItsDeathReachWiringUntilTheRelayIsDestroyed) {
    // The relay and the message component come from the second argument; the override in Beast
    // then wires the relay's two events to the log.
    OpenField(
        std::string(log) + Beast("Wolf", {3, 0, 0}, "_behaviour: Aggressive, _attackDamages: [4, 4, 4]",
                                 {{"OnDeathNPCEvents", R"(_onDeath: [{target: "/Log:CombatLog", call: Found}],
                                          _onAttack: [{target: "/Log:CombatLog", call: Hit}])"}}),
        "    - OnDeathNPCEvents: {}\n    - AnimalStateMessage: {}\n");
    Seconds(4);
    const Texts hits = TakeLines();
    ASSERT_FALSE(hits.empty()) << "the wolf should have caught the player";
    // All three attack damages are 4, so the expected line is the same whichever attack the wolf
    // picks. The health check ties the journal to the damage done: three lines, for example, must
    // leave the player 988 of 1000.
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(),
                            [](const std::string& line) { return line == "hit Player by Wolf 4"; }));
    EXPECT_EQ(PlayerHealth(), 1000 - 4 * static_cast<int>(hits.size())) << "each hit is relayed once";

    // The animation message is sent by hand, so the wolf need not die. The word "found" is merely
    // what the log method wired to _onDeath writes.
    Get<Engine::AnimalStateMessage>("/Wolf").Send("OnEndDeathAnimation", 1);
    EXPECT_EQ(TakeLines(), (Texts{"found Wolf"}));

    auto& relay = Get<QuestEngine::OnDeathNPCEvents>("/Wolf");
    // A record with neither target nor damager is enough here, because the log writes "null" for a
    // missing entity. Invoking the AI's event directly tests the relay without waiting for a
    // fight.
    QuestEngine::DamageSystem::DamageValues hit;
    hit.SetAmount(9);
    relay.SetEnabled(false);
    AI("/Wolf").OnAttackEvent().Invoke(&hit);
    EXPECT_EQ(TakeLines(), (Texts{"hit null by null 9"})) << "disabled, it still relays";
    // DestroyNow acts at once, with no frame between it and the next Invoke. The empty journal
    // shows that the relay no longer listens to the AI, which lives on.
    Engine().DestroyNow(relay);
    AI("/Wolf").OnAttackEvent().Invoke(&hit);
    EXPECT_TRUE(TakeLines().empty());
}

// The player's level is read when the component is enabled, not when the variable changes. At 6
// the wolf is aggressive and at 5 passive, so the turning point for this creature lies between
// them.
TEST_F(NpcTest, ACreatureTurnsAggressiveAboveThePlayersLevelAtEachEnable) {
    Write("Data/Level.yaml", "IntVariable: {_value: 6}");
    OpenField(Beast("Wolf", {20, 0, 20}, ""), "    - AgressionByPplayerStats: {_playerLevel: $Data/Level}\n");
    EXPECT_EQ(AI("/Wolf").Behaviour(), BehaviorType::Aggressive);
    auto& level = Asset<GameCore::IntVariable>("Data/Level");
    level.SetValue(5);
    EXPECT_EQ(AI("/Wolf").Behaviour(), BehaviorType::Aggressive) << "the choice waits for the next enable";

    auto& aggression = Get<QuestEngine::AgressionByPplayerStats>("/Wolf");
    // The order of levels takes the wolf from aggressive to passive, back, and to passive again,
    // so a choice that could go just one way would fail.
    for (const auto& [playerLevel, expected] : std::vector<std::pair<int, BehaviorType>>{
             {5, BehaviorType::Passive}, {6, BehaviorType::Aggressive}, {0, BehaviorType::Passive}}) {
        // The level is set before the component is switched off and on, since the enable is what
        // reads it.
        level.SetValue(playerLevel);
        aggression.SetEnabled(false);
        aggression.SetEnabled(true);
        EXPECT_EQ(AI("/Wolf").Behaviour(), expected) << "level " << playerLevel;
    }
}

TEST_F(NpcTest, HitsWithoutADamagerOrFromOneWithoutADetectionAreTaken) {
    OpenField(std::string(log) + Beast("Wolf", {20, 0, 20}, "_startingHealth: 30") + R"(
  - name: Loose
    components: [{MeleeAttack: {_damage: 5}}]
  - name: Alpaca
    position: [-20, 0, -20]
    components: [{Animal: {}}]
    children:
      - {name: Horns, components: [{MeleeAttack: {_damage: 10}}]}
  - name: Dummy
    tag: Target
    layer: 8
    components: [{CreatureAINonAIDamage: {Health: 10}}]
)");
    // The loose attack has no animal above it, so its hit carries no damager. The wolf still loses
    // health: 30 - 5 = 25.
    auto& loose = Get<QuestEngine::MeleeAttack>("/Loose");
    loose.AddTarget(&At("/Wolf"));
    loose.MakeAttack();
    EXPECT_EQ(AI("/Wolf").CurrentHealth(), 25);

    // The capture must exist before the blow whose message it is to catch. From here on the name
    // log means this capture and no longer the scene text above.
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    auto& horns = Get<QuestEngine::MeleeAttack>("/Alpaca/Horns");
    horns.AddTarget(&At("/Dummy"));
    // This hit has a damager, the alpaca, but one without a detection component. Its 10 uses up
    // the dummy's health of 10 exactly, which already counts as death: the entity stays in the
    // scene but loses its tag and its layer.
    horns.MakeAttack();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "The Non-AI Target has died."));
    EXPECT_EQ(At("/Dummy").Tag(), "Untagged");
    EXPECT_EQ(At("/Dummy").Layer(), 0);
}

TEST_F(NpcTest, ThrownCreaturesLoseTheirAIForTenSecondsFromTheFirstThrow) {
    // Only the wolf's AI follows its flight.
    OpenField(
        std::string(log) +
            Beast(
                "Wolf", {5, 0, 5}, "",
                {{"Flyable",
                  R"(_onAir: [{target: "/Log:CombatLog", call: Air}, {target: "/Wolf:FlyableCreatureAI", call: OnAir}],
                            _onPush: [{target: "/Log:CombatLog", call: Say, with: push}],
                            _onDown: [{target: "/Log:CombatLog", call: Say, with: down}])"}}) +
            Beast("Fox", {-5, 0, -5}, ""),
        "    - Flyable: {}\n    - FlyableCreatureAI: {}\n");
    Seconds(0.5f);
    auto& wolf = Get<QuestEngine::Flyable>("/Wolf");
    auto& body = Get<Engine::Rigidbody>("/Wolf");
    auto& agent = Get<Engine::NavMeshAgent>("/Wolf");
    // The push is aimed at the wolf's own position, so it has no sideways part. The velocity is
    // checked before another frame runs, while gravity has had no time to change it.
    wolf.Push({5, 0, 5});
    EXPECT_EQ(TakeLines(), (Texts{"air true", "push"}));
    EXPECT_FALSE(AI("/Wolf").IsEnabled());
    EXPECT_FALSE(agent.IsEnabled());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_NEAR(glm::distance(body.Velocity(), glm::vec3(0, 10, 0)), 0, 1e-3f)
        << "straight up from the centre";

    Seconds(5);
    // A second push five seconds into the flight is announced again, and the landing then ends it.
    // The checks after it need a throw that is already over while the first throw's timer still
    // runs.
    wolf.Push({5, 0, 5});
    wolf.OnDownGround();
    EXPECT_EQ(TakeLines(), (Texts{"air true", "push", "air false", "down"}));
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    EXPECT_TRUE(AI("/Wolf").IsEnabled()) << "down again, its AI is back";
    wolf.OnDownGround();
    EXPECT_TRUE(TakeLines().empty()) << "it is down already";

    // The AI is switched off by hand so that its return can be seen. 5 + 5.1 s is just past ten
    // seconds from the first throw; had the second push restarted the timer, the AI would still be
    // off. Landing did not cancel the timer either.
    AI("/Wolf").SetEnabled(false);
    Seconds(5.1f);
    EXPECT_TRUE(AI("/Wolf").IsEnabled()) << "ten seconds after the first throw";
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_TRUE(body.IsKinematic());

    auto& fox = Get<QuestEngine::Flyable>("/Fox");
    // Deactivating the fox stops its timer, and activating it again does not resume it. The wait
    // of 11 s exceeds the timer's ten, so the AI would be back had the timer survived.
    fox.Push({-5, 0, -2});
    At("/Fox").SetActive(false);
    Seconds(11);
    At("/Fox").SetActive(true);
    EXPECT_FALSE(AI("/Fox").IsEnabled()) << "the timer died with its entity";
}

TEST_F(NpcTest, ThingsWithoutAnAIFlyOnlyWhenTheirBodyIsNotKinematic) {
    OpenField(R"(
  - name: Crate
    position: [0, 5, 0]
    components:
      - BoxCollider: {}
      - Rigidbody: {mass: 2, useGravity: false}
      - Flyable: {heigthForce: 4}
  - name: Anvil
    components:
      - BoxCollider: {}
      - Rigidbody: {isKinematic: true}
      - Flyable: {}
)");
    // The crate at (0, 5, 0) is pushed toward (3, 5, 0), which gives the sideways part (3, 0, 0);
    // heigthForce adds the 4 upward.
    Get<QuestEngine::Flyable>("/Crate").Push({3, 5, 0});
    Get<QuestEngine::Flyable>("/Anvil").Push({0, 0, 3});
    // (3, 0, 0) plus 4 up is 5 long: a tenth of it over a mass of 2.
    EXPECT_NEAR(glm::distance(Get<Engine::Rigidbody>("/Crate").Velocity(), glm::vec3(3, 4, 0)), 0, 1e-4f);
    EXPECT_EQ(Get<Engine::Rigidbody>("/Anvil").Velocity(), glm::vec3(0));
    // Flying tells that a push was taken, not that the body moves: the kinematic anvil keeps a
    // velocity of zero. The wolf's body, by contrast, stops being kinematic when it is thrown.
    EXPECT_TRUE(Get<QuestEngine::Flyable>("/Anvil").Flying());
}

TEST_F(NpcTest, ARiderSitsOnTheMountAndGetsOffAtItsFormerParentsOrigin) {
    Write("Models/Rider.gltf",
          TestGltf({{"Sit", {{"translation", "LINEAR", {0, 1}, {0, 0, 0, 0, 0, 0}}}, ""}}));
    Write("Data/Rider.yaml", R"(AnimatorController:
  parameters: [{name: Mount, type: Trigger}, {name: Dismount, type: Trigger}]
  states: [{name: Sit, clip: Sit}]
  defaultState: Sit
)");
    // The riders in the scene do not name this variable, so the path it is written under matters.
    Write("Data/Riding/PlayerRiderMountPoint.yaml", "TransformVariable: {}");
    // Each trigger has a look of its own, since a setter works the animator of its entity.
    OpenField(R"(
  - name: Horse
    position: [10, 0, 0]
    rotation: [0, 45, 0]
    children: [{name: Saddle, position: [0, 2, 0]}]
  - name: Stable
    position: [5, 0, 5]
    children:
      - name: Rider
        position: [1, 0, 1]
        rotation: [0, 90, 0]
        components: [{RiderNPC: {onStartRideTrigger: Mount, onEndRideTrigger: Dismount}}]
        children:
          - name: Mount
            components: [{Model: {path: Models/Rider}}, {Animator: {controller: $Data/Rider}}, {GameCore.AnimatorTriggerSetter: {_name: Mount}}]
          - name: Dismount
            components: [{Model: {path: Models/Rider}}, {Animator: {controller: $Data/Rider}}, {GameCore.AnimatorTriggerSetter: {_name: Dismount}}]
      - name: Stray
        position: [2, 0, 2]
        components: [{RiderNPC: {onStartRideTrigger: ../Rider/Mount, onEndRideTrigger: ../Rider/Dismount}}]
)");
    Asset<GameCore::TransformVariable>("Data/Riding/PlayerRiderMountPoint")
        .SetValue(&At("/Horse/Saddle").GetTransform());
    Engine::Entity& rider = At("/Stable/Rider");
    // The rider takes the saddle's place and heading, not its own offset: the horse at (10, 0, 0)
    // plus the saddle's 2 up gives (10, 2, 0), and the turn is the horse's 45 degrees. The rider's
    // path changes with its parent, so later lookups go through /Horse/Saddle/Rider.
    Get<QuestEngine::RiderNPC>("/Stable/Rider").StartRide();
    EXPECT_EQ(rider.Parent(), &At("/Horse/Saddle"));
    EXPECT_LT(glm::distance(rider.GetTransform().Position(), glm::vec3(10, 2, 0)), 1e-4f);
    EXPECT_TRUE(
        Engine::Approximately(rider.GetTransform().Rotation(), At("/Horse").GetTransform().Rotation()));
    // GetBool reads the trigger while it is still pending; the controller has no transition that
    // would use it up.
    EXPECT_TRUE(Get<Engine::Animator>("/Horse/Saddle/Rider/Mount").GetBool("Mount"));

    Get<QuestEngine::RiderNPC>("/Horse/Saddle/Rider").EndRide();
    EXPECT_EQ(rider.Parent(), &At("/Stable"));
    // The rider started at (6, 0, 6) in the world, but it gets off at the stable's origin with no
    // rotation, so neither its old offset nor its 90 degrees come back.
    EXPECT_EQ(rider.GetTransform().Position(), glm::vec3(5, 0, 5));
    EXPECT_TRUE(Engine::Approximately(rider.GetTransform().Rotation(), Engine::QuaternionIdentity()));
    EXPECT_TRUE(Get<Engine::Animator>("/Stable/Rider/Dismount").GetBool("Dismount"));

    // The stray never rode, so it has no former parent to return to. It leaves the stable, becomes
    // a root and lands at the world's origin instead of staying at (7, 0, 7).
    Get<QuestEngine::RiderNPC>("/Stable/Stray").EndRide();
    EXPECT_EQ(At("/Stray").Parent(), nullptr) << "without a ride it ends a root";
    EXPECT_EQ(At("/Stray").GetTransform().Position(), glm::vec3(0));
}

}  // namespace
}  // namespace Tests
