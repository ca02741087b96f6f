/*
 * Plays scenes with creatures and checks how they hunt, flee, take damage, die, follow the player
 * and switch off. A test writes the data its scene needs, opens a field built from Creature
 * snippets, and fetches a creature's AI by path. Some tests then let Play or Frames run the
 * behaviour, while others call damage, death, targets or events directly to pin down one step.
 * Listeners and health values read back after single frames show the order and the timing. The
 * data has to be written before OpenField, because the scene refers to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/World/Creatures/CreatureAISets.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"

namespace Tests {
namespace {

using CreatureAI::CombatState;

class CreatureCombatTest : public CreatureTest {
protected:
    /// The shipped alpaca's body with three attack states that all play its attack clip.
    void GiveModels() {
        // The model is read as binary, so that no byte is altered on the way into the test's own
        // data folder.
        std::ifstream in(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources/Models/Alpaca.glb",
                         std::ios::binary);
        Write("Models/Alpaca.glb", std::string(std::istreambuf_iterator<char>(in), {}));
        // The text ends inside the list of transitions, so the loop below can extend that list by
        // appending to the string. Anything added to the end of this text must leave the
        // transitions last.
        std::string controller = R"(
AnimatorController:
  parameters:
    - {name: Speed, type: Float}
    - {name: Dead, type: Bool}
    - {name: Attack1, type: Trigger}
    - {name: Attack2, type: Trigger}
    - {name: Attack3, type: Trigger}
  states:
    - {name: Idle, clip: Idle}
    - {name: Death, clip: Death, loop: false}
  defaultState: Idle
  transitions:
    - {from: Any, to: Death, conditions: [{parameter: Dead}], fade: 0.2}
)";
        // Each attack gets two transitions: one into it from any state when its trigger is set,
        // and one back to Idle at 95 percent of the clip.
        for (const char* attack : {"Attack1", "Attack2", "Attack3"}) {
            const std::string name(attack);
            controller +=
                "    - {from: Any, to: " + name + ", conditions: [{parameter: " + name + "}], fade: 0.1}\n";
            controller +=
                "    - {from: " + name + ", to: Idle, hasExitTime: true, exitTime: 0.95, fade: 0.1}\n";
        }
        // States belong further up, so they are inserted in front of the default state. The place
        // is searched for again each time because every insertion moves it, and the states end up
        // in the order 1, 2, 3.
        for (const char* attack : {"Attack1", "Attack2", "Attack3"})
            controller.insert(controller.find("  defaultState"),
                              "    - {name: " + std::string(attack) + ", clip: Attack, loop: false}\n");
        Write("Data/Beast.yaml", controller);
    }
};

TEST_F(CreatureCombatTest, AnAggressiveCreatureHuntsWithBlowsHalfwayThroughItsClipsAndGivesUpFarFromHome) {
    GiveModels();
    OpenField(
        Creature("Wolf", {9, 0, 0}, "_behaviour: Aggressive, _attackDamages: [2, 3, 5], _runSpeed: 5") + R"(
  - name: Spare
    components: [CreatureAINonAIDamage: {Health: 1000}]
)",
        "    - Model: {path: Models/Alpaca}\n    - Animator: {controller: $Data/Beast}\n");
    // A second receiver on the player takes the same blows.
    auto& second = *Player().AddComponent<CreatureAI::CreatureAINonAIDamage>();
    CreatureAI::CreatureAISystem& wolf = AI("/Wolf");
    int attacks = 0;
    // Counts the attack events apart from the loss of health, so the two counts can be held
    // against each other after the hunt.
    wolf.OnAttackEvent().AddListener(nullptr, [&](QuestEngine::DamageSystem::DamageValues* hit) {
        ++attacks;
        EXPECT_EQ(hit->Damager(), &At("/Wolf"));
        EXPECT_EQ(hit->Target(), &Player());
    });

    // A multiset keeps equal amounts apart, so its size is the number of blows even when the same
    // damage is dealt twice.
    std::multiset<int> blows;
    int health = PlayerHealth();
    // Eight seconds are stepped one frame at a time, because the animator must be read in the very
    // frame in which the health drops.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        if (PlayerHealth() == health) continue;
        blows.insert(health - PlayerHealth());
        health = PlayerHealth();
        EXPECT_TRUE(wolf.Animator()->CurrentStateName().starts_with("Attack"));
        // The clip names its moment of contact at 0.45 of its length.
        EXPECT_GE(wolf.Animator()->NormalizedTime(), 0.44f);
        // The contact is at 0.45. The lower bound leaves a little for rounding, and the upper one
        // allows for the frame that first passes the contact.
        EXPECT_LT(wolf.Animator()->NormalizedTime(), 0.5f) << "the blow lands at the clip's contact";
        EXPECT_LT(Distance(At("/Wolf"), Player()), 2.2f);
    }
    ASSERT_GE(blows.size(), 3u) << "it ran over and kept attacking";
    EXPECT_EQ(attacks, static_cast<int>(blows.size()));
    // Blows of 2, 3 and 5, for example, leave 90 on one receiver and 990 on the other, a loss of
    // 10 for both.
    EXPECT_EQ(100 - second.Health(), 1000 - health) << "both receivers, the same amounts";
    for (int amount : blows)
        EXPECT_TRUE(amount == 2 || amount == 3 || amount == 5) << amount;
    EXPECT_EQ(wolf.GetCombatState(), CombatState::Active);

    // The player runs far from the wolf's home: it follows a while, gives up and walks back.
    Player().GetTransform().SetPosition({-28, 0, -28});
    Play(22);
    EXPECT_EQ(wolf.GetCombatState(), CombatState::NotActive);
    EXPECT_EQ(wolf.CurrentTarget(), nullptr);
    // The wolf need not stand exactly at its home, so being within 13 of it is enough.
    EXPECT_LT(glm::distance(wolf.GetTransform().Position(), wolf.Home()), 13.0f);
}

TEST_F(CreatureCombatTest, FactionsAndTagsDecideWhoIsHuntedAndAPassiveCreatureAnswersAHit) {
    OpenField(Creature("Wolf", {0, 0, 20}, "_behaviour: Aggressive, _faction: 1") +
              Creature("Kin", {3, 0, 20}, "_behaviour: Passive, _faction: 1, _wanderType: Stationary") +
              Creature("Deer", {-3, 0, 20}, "_behaviour: Passive, _faction: 2, _wanderType: Stationary"));
    // Kin and Deer both stand 3 from the wolf and now both carry the player's tag, so distance and
    // tag cannot decide between them. Faction 1 rules out Kin, and the missing tag rules out the
    // player.
    At("/Kin").SetTag("Player");
    At("/Deer").SetTag("Player");
    Player().SetTag("Untagged");
    Play(4);
    CreatureAI::CreatureAISystem& wolf = AI("/Wolf");
    EXPECT_EQ(wolf.CurrentTarget(), &At("/Deer").GetTransform())
        << "not its own faction, not the untagged player";
    EXPECT_LT(AI("/Deer").CurrentHealth(), 20);
    EXPECT_EQ(AI("/Deer").CurrentTarget(), &At("/Wolf").GetTransform()) << "a passive creature fights back";
    EXPECT_EQ(AI("/Kin").CurrentHealth(), 20);
    EXPECT_EQ(PlayerHealth(), 1000);

    // The tag and the layer mask are taken away before the kill, so that the wolf cannot take up a
    // new target once its prey is dead.
    AI("/Deer").SetTagText("Untagged");
    wolf.SetDetectionLayerMask(0);
    AI("/Deer").Kill();
    Play(2);
    EXPECT_EQ(wolf.GetCombatState(), CombatState::NotActive) << "its prey died";
    // The player carries the hunted tag again, so what keeps the wolf quiet is its empty layer
    // mask.
    Player().SetTag("Player");
    Play(3);
    EXPECT_EQ(wolf.GetCombatState(), CombatState::NotActive)
        << "a creature that detects no layer hunts nothing";
}

TEST_F(CreatureCombatTest, ACautiousCreatureFleesWhatItNoticesUntilFarEnough) {
    OpenField(Creature("Rabbit", {4, 0, 0}, "_behaviour: Cautious, _runSpeed: 6, _fleeDistance: 16"));
    CreatureAI::CreatureAISystem& rabbit = AI("/Rabbit");
    Play(1);
    EXPECT_TRUE(rabbit.IsFleeing());
    EXPECT_EQ(rabbit.CurrentTarget(), &Player().GetTransform());
    // At a run speed of 6 the rabbit could cover 30 in this time, well over the 16 it wants, so it
    // has time to arrive and stop. The bound of 12 leaves some slack for how it gets there.
    Play(5);
    EXPECT_GT(Distance(At("/Rabbit"), Player()), 12);
    EXPECT_FALSE(rabbit.IsFleeing()) << "it stops once far enough";
    EXPECT_EQ(PlayerHealth(), 1000);
}

TEST_F(CreatureCombatTest, HitsReportTheHealthFractionAndDeathRunsInOrder) {
    // The text component writes to the Label on its own entity and lasts one second, which the
    // waits further down are measured against.
    Write("Templates/Number.yaml", R"(
entity:
  name: Number
  components:
    - CanvasGroup: {}
    - Label: {text: ""}
    - CreatureAICombatText: {_text: ".:Label", _seconds: 1}
)");
    OpenField(Creature(
        "Boar", {5, 0, 5},
        "_startingHealth: 10, _corpseSeconds: 3, _combatTextTemplate: $Templates/Number, _behaviour: "
        "Passive"));
    CreatureAI::CreatureAISystem& boar = AI("/Boar");
    std::vector<std::string> heard;
    // The three listeners write into one list, so a single comparison checks both what was told
    // and in what order.
    boar.OnHealthValueChnaged().Add([&](float fraction) { heard.push_back(std::to_string(fraction)); });
    boar.DeathEvent().AddListener(nullptr, [&] { heard.push_back("death"); });
    boar.DeathEventWithEntity().AddListener(
        nullptr, [&](Engine::Entity* e) { heard.push_back("death " + e->Name()); });
    Frames(2);

    QuestEngine::DamageSystem::DamageValues hit;
    hit.SetAmount(4);
    // This blow takes 4 of 10, which gives the fraction 0.6. It names no damager, so there is
    // nobody to turn on.
    boar.GetDamage(&hit);  // nobody hit it: it takes the blow and turns on no one
    EXPECT_EQ(boar.GetCombatState(), CombatState::NotActive);
    hit.SetDamager(&Player());
    hit.SetAmount(8);
    boar.GetDamage(&hit);
    // The blow before this one took 8 from the remaining 6, giving -0.2 and the death. This repeat
    // must add nothing to the list.
    boar.GetDamage(&hit);
    EXPECT_EQ(heard, (std::vector<std::string>{"0.600000", "-0.200000", "death", "death Boar"}))
        << "the fraction is not clamped; a dead creature takes no more hits";
    EXPECT_TRUE(boar.IsDead());

    Engine::Entity* number = Engine().ActiveScene().Find("/Number");
    ASSERT_NE(number, nullptr) << "a number rose from each hit";
    // Both blows that counted raise an entity named Number. The one found here belongs to the
    // first, as its text shows.
    EXPECT_EQ(number->GetComponent<Engine::Label>()->Text(), "-4");
    const float start = number->GetTransform().Position().y;
    Play(0.5f);
    EXPECT_GT(number->GetTransform().Position().y, start + 0.5f);
    // One and a half seconds have passed since the hits, more than the number's one second. The
    // pointer is still read, so the number must be switched off and not destroyed.
    Play(1);
    EXPECT_FALSE(number->ActiveSelf()) << "back in its pool";

    EXPECT_TRUE(At("/Boar").ActiveSelf());
    // The body was still there after 1.5 seconds. Two more make 3.5, past the 3 of _corpseSeconds.
    Play(2);
    EXPECT_FALSE(At("/Boar").ActiveSelf()) << "the body is taken away after a while";
    // Switching the entity off and on revives the creature with its full starting health, so a
    // body can be used again.
    At("/Boar").SetActive(true);
    EXPECT_FALSE(boar.IsDead()) << "it comes back whole";
    EXPECT_EQ(boar.CurrentHealth(), 10);
}

TEST_F(CreatureCombatTest, StoppingACreaturesRoutinesStopsTheRemovalOfItsBodyUntilItIsSwitchedOnAgain) {
    OpenField(Creature("Boar", {5, 0, 5}, "_corpseSeconds: 1"));
    Frames(2);
    CreatureAI::CreatureAISystem& boar = AI("/Boar");
    boar.Kill();
    // Kill comes first, because it starts the wait for the removal that this call must cancel. Two
    // seconds then pass, twice the corpse time, with the body still in place.
    boar.StopAllRoutines();
    boar.DisableAI();
    Play(2);
    EXPECT_TRUE(At("/Boar").ActiveSelf()) << "no delayed work of the creature goes on";
    // Switching the AI on starts the wait again for a creature that is still dead, so the body
    // goes within the next two seconds.
    boar.EnableAI();
    Play(2);
    EXPECT_FALSE(At("/Boar").ActiveSelf()) << "switched on again, the body is taken away";
}

TEST_F(CreatureCombatTest, CompanionsFollowApartCatchUpAndAreBroughtAlongWhenLeftFarBehind) {
    OpenField(Creature("A", {-20, 0, 2}, "_behaviour: Passive, _runSpeed: 6, _warpDistance: 30") +
              Creature("B", {-22, 0, 0}, "_behaviour: Passive, _runSpeed: 6, _warpDistance: 30") +
              Creature("C", {-20, 0, -2}, "_behaviour: Passive, _runSpeed: 6, _warpDistance: 30"));
    Player().GetTransform().SetPosition({-16, 0, 0});
    Frames(2);
    const std::vector<std::string> names{"/A", "/B", "/C"};
    for (const std::string& name : names) {
        // The player is named as the one to follow before the behaviour changes from Passive to
        // Companion.
        Get<CreatureAI::CreatureAIEventsManager>(name).TameCreature(&Player().GetTransform());
        Get<CreatureAI::CreatureAIBehaviors>(name).CompanionBehavior();
        EXPECT_EQ(AI(name).Behaviour(), CreatureAI::BehaviorType::Companion);
    }
    // The player walks along +x at 3 m a second.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        // The position is worked out from the frame number, so no error adds up. It ends at x =
        // 7.95, and a run speed of 6 against the player's 3 lets the companions catch up.
        Player().GetTransform().SetPosition({-16 + frame * 0.05f, 0, 0});
        Frames(1);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_LT(Distance(At(names[i]), Player()), 11) << names[i];
        // Starting at i + 1 compares each pair once and never a creature with itself.
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(Distance(At(names[i]), At(names[j])), 0.8f) << names[i] << names[j];
    }
    // The jump is about 45 long, beyond the _warpDistance of 30. Running would cover 6 in the
    // second that follows, so ending within 12 takes a warp.
    Player().GetTransform().SetPosition({-28, 0, -28});
    Play(1);
    for (const std::string& name : names)
        EXPECT_LT(Distance(At(name), Player()), 12) << name;
}

TEST_F(CreatureCombatTest, DisablingTheAISwitchesItsPartsAndTheCheckersReadFactions) {
    Write("Data/Friends.yaml", R"(
assets:
  Two: {IntVariable: {_value: 2}}
  Set: {IntVariableRuntimeSet: {}}
)");
    Write("Data/And.yaml", "AndLogic: {}\n");
    OpenField(Creature("Wolf", {0, 0, 5}, "_faction: 2") + Creature("Fox", {0, 0, 8}, "_faction: 3") + R"(
  - name: Checker
    components:
      - CreatureAIFationChecker: {_friendsFactions: $Data/Friends/Set}
      - CanAttackResolver: {_logic: $Data/And}
)");
    auto& set = Asset<GameCore::IntVariableRuntimeSet>("Data/Friends/Set");
    // Faction 2, the wolf's, becomes a friend here. The fox's faction 3 stays out of the set and
    // may be attacked.
    set.Add(&Asset<GameCore::IntVariable>("Data/Friends/Two"));
    auto& resolver = Get<QuestEngine::CanAttackResolver>("/Checker");
    // The order of these four calls matters. The player is no creature and gets the previous
    // answer: true at the start, then false after the wolf.
    EXPECT_TRUE(resolver.CanAttack(&Player())) << "no creature asked about yet";
    EXPECT_FALSE(resolver.CanAttack(&At("/Wolf")));
    EXPECT_FALSE(resolver.CanAttack(&Player())) << "the answer about the last creature";
    EXPECT_TRUE(resolver.CanAttack(&At("/Fox")));

    CreatureAI::CreatureAISystem& wolf = AI("/Wolf");
    // One call has to switch off the agent, the detection, the behaviours, the events, the
    // initializer and the system itself. The position is then compared exactly, as even a small
    // drift would mean that some part still moves the creature.
    wolf.DisableAI();
    EXPECT_FALSE(wolf.Agent()->IsEnabled());
    EXPECT_FALSE(wolf.Detection()->IsEnabled());
    EXPECT_FALSE(wolf.Behaviors()->IsEnabled());
    EXPECT_FALSE(wolf.EventsManager()->IsEnabled());
    EXPECT_FALSE(wolf.Initializer()->IsEnabled());
    EXPECT_FALSE(wolf.IsEnabled());
    const glm::vec3 still = wolf.GetTransform().Position();
    Play(3);
    EXPECT_EQ(wolf.GetTransform().Position(), still);
    wolf.EnableAI();
    EXPECT_TRUE(wolf.Agent()->IsEnabled() && wolf.Detection()->IsEnabled() && wolf.IsEnabled());
}

TEST_F(CreatureCombatTest, ACreatureSwitchedOffAloneNoLongerTurnsToItsTarget) {
    OpenField(Creature("Wolf", {0, 0, 1}, "_behaviour: Passive"));
    Frames(2);
    CreatureAI::CreatureAISystem& wolf = AI("/Wolf");
    // The target and the combat state are set by hand, so turning does not depend on the creature
    // noticing the player first.
    wolf.SetCurrentTarget(&Player().GetTransform());
    wolf.SetCombatState(CombatState::Active);
    // This switches off the system component alone and not its other parts, unlike DisableAI. The
    // turning must stop all the same.
    wolf.SetEnabled(false);
    const glm::quat facing = wolf.GetTransform().Rotation();
    Frames(10);
    EXPECT_EQ(wolf.GetTransform().Rotation(), facing);
    wolf.SetEnabled(true);
    Frames(10);
    EXPECT_NE(wolf.GetTransform().Rotation(), facing) << "switched on, it turns to the player behind it";
}

TEST_F(CreatureCombatTest, ACreatureEventGoesByItsGameNameAndNamesTheCreatureInItsDebugLine) {
    Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
    Write("Data/Creatures.yaml", R"(
assets:
  Seen: {QuestEngine.GameEventCreature_AI: {}}
  Wolves: {Creature_AIRuntimeSet: {}}
)");
    // The response names no argument, so the creature that the event was raised with is what gets
    // added to the set.
    OpenField(Creature("Wolf", {0, 0, 5}) + R"(
  - name: Ear
    components:
      - QuestEngine.GameEventListenerCreature_AI:
          Event: $Data/Creatures/Seen
          debug: true
          Responce: [{target: $Data/Creatures/Wolves, call: Add}]
)");
    // The capture begins after the field is open, so lines logged while loading are not counted.
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    Asset<QuestEngine::GameEventCreature_AI>("Data/Creatures/Seen").Raise(&AI("/Wolf"));
    // No frame runs after Raise, so the listener has answered within the call. The test stops here
    // if the count is wrong, because the first line is read next.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("Wolf"), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(Asset<CreatureAI::Creature_AIRuntimeSet>("Data/Creatures/Wolves").Contains(&AI("/Wolf")));
}

}  // namespace
}  // namespace Tests
