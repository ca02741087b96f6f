/*
 * Follows a herd animal from being noticed to being tamed, having young and fighting beside the
 * player. Run opens the scene and gives Bo and Mo their records, then the tests call the
 * controller directly instead of waiting for detection. Results are read from the journal, the
 * free and tamed sets, the counters and the saved herd. Most tests empty the journal with Take
 * between steps, because each comparison covers everything noted since the last one.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "QuestEngine/World/Damage/DamageValues.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "Tests/QuestEngine/World/Herd/HerdTest.h"

namespace Tests {
namespace {

using CreatureAI::BehaviorType;
using CreatureAI::CombatState;
using QuestEngine::AnimalData;
using QuestEngine::Gender;

/// Bo and Mo graze free near the player, each with a record.
class TamingTest : public HerdTest {
protected:
    // Entities passed in more get no record and don't join the free set; a test that adds a herd
    // animal this way does both itself.
    void Run(const std::string& more = "") {
        OpenHerd(Animal("Bo", {3, 0, 3}) + Animal("Mo", {-3, 0, 3}) + more);
        Frames(1);
        for (const char* name : {"Bo", "Mo"}) {
            Ally(std::string("/") + name).Init(std::make_shared<AnimalData>(name, Gender::FEMALE, false));
            Free().Add(&At(std::string("/") + name).GetTransform());
        }
        // Drops whatever was noted during setup, so that tests start with an empty journal.
        Take();
    }
    // Noticing comes first because TryMakeTame acts on the animal the controller remembers. It
    // also leaves Herd:tame in the journal for a free animal.
    void Tame(const std::string& path) {
        Controller().OnAllyDetected(&At(path));
        Controller().TryMakeTame();
    }
    bool IsFree(const std::string& path) { return Free().Contains(&At(path).GetTransform()); }
    bool IsTamed(const std::string& path) { return Tamed().Contains(&At(path).GetTransform()); }
};

TEST_F(TamingTest, TheOfferFollowsTheAnimalNoticedAndATamedOneStaysRemembered) {
    Run();
    Controller().OnAllyDetected(&At("/Bo"));
    Controller().OnAllyDetected(&Player());  // no herd animal
    EXPECT_EQ(Take(), Strings{"Herd:tame"});
    EXPECT_EQ(Controller().DetectedAlly(), &Ally("/Bo"));

    // Mo was never noticed, so losing it must not clear Bo.
    Controller().OnAllyLosed(&At("/Mo"));
    EXPECT_EQ(Controller().DetectedAlly(), &Ally("/Bo")) << "only the one remembered is forgotten";
    Controller().OnAllyLosed(&At("/Bo"));
    EXPECT_EQ(Controller().DetectedAlly(), nullptr);

    Tame("/Bo");
    Take();
    Controller().OnAllyDetected(&At("/Bo"));
    // The same call that offered taming for a free animal offers young for a tamed one.
    EXPECT_EQ(Take(), Strings{"Herd:young"});
    Controller().OnAllyLosed(&At("/Bo"));
    EXPECT_EQ(Controller().DetectedAlly(), &Ally("/Bo")) << "the young offer keeps pointing at it";
}

TEST_F(TamingTest, TamingMakesACompanionOfTheAnimalAndStoresItOnceInAFreeSlot) {
    Run();
    Tame("/Bo");
    EXPECT_EQ(Take(), (Strings{"Herd:tame", "AllyAdded:heard"}));
    CreatureAI::CreatureAISystem& bo = AI("/Bo");
    EXPECT_TRUE(Ally("/Bo").IsTamed());
    EXPECT_EQ(bo.Behaviour(), BehaviorType::Companion);
    EXPECT_EQ(bo.FollowTarget(), &Player().GetTransform());
    EXPECT_EQ(bo.TagText(), "Untagged") << "enemies no longer look for it";
    EXPECT_EQ(bo.DetectionLayerMask(), 0);
    EXPECT_FALSE(IsFree("/Bo"));
    EXPECT_TRUE(IsTamed("/Bo"));
    EXPECT_TRUE(Ally("/Bo").Data()->IsTamed);
    // Both pointers are equal, so a change made through the animal is seen by the store too.
    EXPECT_EQ(Info().TamedAllies()[0], Ally("/Bo").Data()) << "the store and the animal share the record";
    EXPECT_EQ(StoredNames(), "Bo");
    EXPECT_EQ(Number("Allies").Value(), 1);

    // Pressing again on the same animal neither stores it twice nor asks for the next slot.
    Controller().TryMakeTame();
    EXPECT_EQ(Take(), Strings{});
    EXPECT_EQ(StoredNames(), "Bo");
    EXPECT_EQ(Number("Allies").Value(), 1);

    // The second slot waits for level 3.
    Tame("/Mo");
    // One slot is taken, so the next is the second entry of [1, 3, 5]. It needs level 3 while the
    // player is at 1, and the event carries that needed level.
    EXPECT_EQ(Take(), (Strings{"Herd:tame", "CantAlly:3"}));
    EXPECT_FALSE(Ally("/Mo").IsTamed());
    EXPECT_TRUE(IsFree("/Mo"));
    Number("Level").SetValue(3);
    // The refused Mo is still remembered, so it needn't be noticed again.
    Controller().TryMakeTame();
    EXPECT_EQ(StoredNames(), "Bo Mo");
    EXPECT_EQ(Number("Allies").Value(), 2);

    // Tamed animals keep near the player as it walks off.
    Player().GetTransform().SetPosition({15, 0, -10});
    Play(8);
    EXPECT_LT(Distance(At("/Bo"), Player()), 6);
    EXPECT_LT(Distance(At("/Mo"), Player()), 6);
}

TEST_F(TamingTest, AnAnimalTamedBeforeItsAIIsSetUpIsStoredAtOnceAndFollowsOnceItIs) {
    // Starting inactive keeps the AI from being set up until the test switches the entity on.
    Run("  - {name: Late, template: $Templates/Alpaca, position: [15, 0, 15], active: false}\n");
    Ally("/Late").Init(std::make_shared<AnimalData>("Late", Gender::MALE, false));
    Free().Add(&At("/Late").GetTransform());
    // Level 5 opens all three slots, so the second press below can't be stopped by a missing slot;
    // the count stays at 1 because the animal is already tamed.
    Number("Level").SetValue(5);
    Tame("/Late");
    EXPECT_FALSE(Ally("/Late").IsTamed()) << "it waits for its AI";
    EXPECT_TRUE(IsTamed("/Late"));
    EXPECT_EQ(StoredNames(), "Late");
    Controller().TryMakeTame();
    EXPECT_EQ(Number("Allies").Value(), 1) << "on its way to the herd, it is tamed already";

    At("/Late").SetActive(true);
    EXPECT_TRUE(Ally("/Late").IsTamed());
    EXPECT_EQ(AI("/Late").FollowTarget(), &Player().GetTransform());
    Play(8);
    EXPECT_LT(Distance(At("/Late"), Player()), 6);
}

TEST_F(TamingTest, AYoungOneIsMadeAheadOfThePlayerFollowingItsParentAndIsNotCountedYet) {
    Run();
    Tame("/Bo");
    Controller().OnAllyDetected(&At("/Bo"));
    Take();
    Controller().TryMakeChild();
    // The single entry also shows that ChildAdded was not raised, which agrees with the counter
    // and the saved herd below.
    EXPECT_EQ(Take(), Strings{"Herd:Cria"});
    Engine::Entity& young = At("/Cria");
    EXPECT_LT(glm::distance(young.GetTransform().Position(), Engine::Vector3(0, 0, 5)), 0.5f);
    EXPECT_EQ(AI("/Cria").FollowTarget(), &At("/Bo").GetTransform());
    EXPECT_EQ(Number("Children").Value(), 0);
    EXPECT_EQ(StoredNames(), "Bo");

    // A count of 2 fills both entries of [1, 2]. At level 1 the second would still be locked, yet
    // the answer is ChildrenFull and not CantChild, so the limit goes before the level.
    Number("Children").SetValue(2);
    Controller().TryMakeChild();
    EXPECT_EQ(Take(), Strings{"ChildrenFull:heard"});
}

TEST_F(TamingTest, ATamedAnimalJoinsThePlayersFightsAndDropsATargetThatDies) {
    // Just the Wolf reports its death to Bo. The Fox has no such link, so its death leaves Bo's
    // state alone.
    Run(Creature("Wolf", {8, 0, -8},
                 "DeathEventWithEntity: [{target: /Bo:AllyCreatureAI, call: OnNPCDeath}]") +
        Creature("Fox", {-8, 0, -8}));
    // Tells both animals of the same blow, so each call tests tamed Bo and free Mo together.
    const auto hit = [this](const std::string& from, const std::string& to) {
        QuestEngine::DamageSystem::DamageValues values;
        values.SetAmount(1);
        values.SetDamager(&At(from));
        values.SetTarget(&At(to));
        Ally("/Bo").OnAttack(&values);
        Ally("/Mo").OnAttack(&values);
    };
    Tame("/Bo");
    CreatureAI::CreatureAISystem& bo = AI("/Bo");

    hit("/Player", "/Wolf");
    EXPECT_EQ(bo.CurrentTarget(), &At("/Wolf").GetTransform()) << "it joins the player's attack";
    EXPECT_EQ(AI("/Mo").CurrentTarget(), nullptr) << "a free animal keeps out of it";
    hit("/Fox", "/Wolf");
    EXPECT_EQ(bo.CurrentTarget(), &At("/Wolf").GetTransform()) << "busy with its own fight";
    hit("/Fox", "/Player");
    EXPECT_EQ(bo.CurrentTarget(), &At("/Fox").GetTransform()) << "it turns on the player's attacker";

    // A fight between others calls it back to following, unless a dead creature struck the blow.
    AI("/Fox").Kill();
    // The Fox's death didn't reach Bo, so its target is cleared by hand. The combat state is then
    // set to Active to make a call back to following visible.
    bo.EventsManager()->ClearTarget();
    bo.SetCombatState(CombatState::Active);
    hit("/Fox", "/Wolf");
    EXPECT_EQ(bo.GetCombatState(), CombatState::Active);
    // The Wolf is alive, so unlike the dead Fox's blow this one ends Bo's fighting state.
    hit("/Wolf", "/Mo");
    EXPECT_EQ(bo.GetCombatState(), CombatState::NotActive);

    hit("/Wolf", "/Player");
    // Moves Bo away from Companion first, otherwise the last check would pass without the death
    // changing anything.
    bo.SetBehaviour(BehaviorType::Cautious);
    AI("/Wolf").Kill();
    EXPECT_EQ(bo.CurrentTarget(), nullptr);
    EXPECT_EQ(bo.GetCombatState(), CombatState::NotActive);
    EXPECT_FALSE(bo.IsAttacking());
    EXPECT_EQ(bo.Behaviour(), BehaviorType::Companion) << "a tamed animal goes back to its leader";
}

}  // namespace
}  // namespace Tests
