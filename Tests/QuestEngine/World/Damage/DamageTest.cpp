/*
 * Checks who may be attacked and what a damage event writes to the log. The fixture writes
 * faction, event and logic assets, then opens a scene whose entities differ in one respect each:
 * the faction they fight for, the checker's initial answer or the resolver's logic. Tests ask a
 * checker or resolver about targets in a chosen order, because a checker keeps its last answer and
 * a stale one must not decide the next question. FactionOwnerProbe supplies the targets' factions,
 * and FixedChecker gives a resolver a second opinion that ignores the target.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Types/Register.h"
#include "QuestEngine/World/Damage/AttackCheck.h"
#include "QuestEngine/World/Damage/DamageEvents.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// A target that fights for the faction it is given.
class FactionOwnerProbe : public Engine::Component, public QuestEngine::IFactionOwner {
public:
    static void Describe(Engine::Type<FactionOwnerProbe>& type) {
        type.Field("faction", &FactionOwnerProbe::faction);
    }
    QuestEngine::Faction* CurrentFaction() const override { return faction.Get(); }
    Engine::Ref<QuestEngine::Faction> faction;
};

/// A checker that always gives one answer.
class FixedChecker : public Engine::Component, public QuestEngine::ICanAttackChecker {
public:
    static void Describe(Engine::Type<FixedChecker>& type) { type.Field("answer", &FixedChecker::answer); }
    bool CanAttack(Engine::Entity*) override { return answer; }
    bool Value() const override { return answer; }
    bool answer = false;
};

class DamageTest : public WorldTest {
protected:
    DamageTest() {
        // The fixture is constructed anew for each test, but the static initialiser runs once per
        // process, so the types are registered a single time. It must come before Open, since the
        // scene names both components.
        static const bool registered = [] {
            Engine::Register<FactionOwnerProbe>("Tests.FactionOwnerProbe");
            Engine::Register<FixedChecker>("Tests.FixedChecker");
            return true;
        }();
        (void)registered;
        // Both is listed as friend and enemy to show which list wins, and Stranger is in neither.
        // FriendCopy has the same content as Friend but is another asset, which tells comparison
        // by identity from comparison by content.
        Write("Data/Factions.yaml", R"(assets:
  Mine: {Faction: {_friends: [$Data/Factions/Friend, $Data/Factions/Both], _emenies: [$Data/Factions/Both]}}
  Friend: {Faction: {}}
  Both: {Faction: {}}
  Stranger: {Faction: {}}
  FriendCopy: {Faction: {}}
)");
        Write("Data/Hit.yaml", "DamageSystem.GameEventDamageValues: {}");
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        Write("Data/Logic.yaml", "assets:\n  And: {AndLogic: {}}\n  Or: {OrLogic: {}}\n");
        // Rock has no component and so no faction. Checker and Hopeful differ only in their
        // initial `_value`, and Either and All hold the same two checkers under different logic.
        Open(R"(entities:
  - {name: Friend, components: [{FactionOwnerProbe: {faction: $Data/Factions/Friend}}]}
  - {name: Both, components: [{FactionOwnerProbe: {faction: $Data/Factions/Both}}]}
  - {name: Stranger, components: [{FactionOwnerProbe: {faction: $Data/Factions/Stranger}}]}
  - {name: FriendCopy, components: [{FactionOwnerProbe: {faction: $Data/Factions/FriendCopy}}]}
  - {name: Rock}
  - {name: Ear, components: [{DamageSystem.GameEventListenerDamageValues: {Event: $Data/Hit, debug: true}}]}
  - {name: Checker, components: [{FactionChecker: {_myFacttion: $Data/Factions/Mine}}]}
  - {name: Hopeful, components: [{FactionChecker: {_myFacttion: $Data/Factions/Mine, _value: true}}]}
  - {name: Plain, components: [{CanAttackResolver: {}}]}
  - {name: Shy, components: [{CanAttackResolver: {_defaultValue: false}}]}
  - name: Either
    components: [{FixedChecker: {answer: true}}, {FactionChecker: {_myFacttion: $Data/Factions/Mine}}, {CanAttackResolver: {_logic: $Data/Logic/Or}}]
  - name: All
    components: [{FixedChecker: {answer: true}}, {FactionChecker: {_myFacttion: $Data/Factions/Mine}}, {CanAttackResolver: {_logic: $Data/Logic/And}}]
)");
    }
    // As a member it exists before the constructor's body opens the scene, and it lasts until the
    // fixture is destroyed.
    LogGuard guard;
};

TEST_F(DamageTest, AFactionAttacksEnemiesAndWhoeverIsNoFriend) {
    auto& checker = Get<QuestEngine::FactionChecker>("/Checker");
    // The enemy list outranks the friend list, so Both may be attacked. The answer goes true,
    // false, true, so one left over from the target before would be caught at Friend and at Both.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"/Stranger", true}, {"/Friend", false}, {"/Both", true}, {"/FriendCopy", true}};
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(checker.CanAttack(&At(target)), expected) << target;
        EXPECT_EQ(checker.Value(), expected) << target;
    }
}

TEST_F(DamageTest, ATargetWithoutFactionGetsTheInitialAnswerNotTheLastOne) {
    auto& checker = Get<QuestEngine::FactionChecker>("/Checker");
    EXPECT_TRUE(checker.CanAttack(&At("/Stranger")));
    // The true answer for the stranger must fall back to the checker's initial false, for a target
    // without faction and for null alike.
    EXPECT_FALSE(checker.CanAttack(&At("/Rock")));
    EXPECT_FALSE(checker.CanAttack(nullptr));

    auto& hopeful = Get<QuestEngine::FactionChecker>("/Hopeful");
    EXPECT_TRUE(hopeful.Value());
    EXPECT_FALSE(hopeful.CanAttack(&At("/Friend")));
    // The same fallback in the other direction: the friend gave false, and the rock brings back
    // the initial true.
    EXPECT_TRUE(hopeful.CanAttack(&At("/Rock")));
}

TEST_F(DamageTest, TheResolverFoldsItsEntitysCheckersOrAnswersItsDefault) {
    auto& plain = Get<QuestEngine::CanAttackResolver>("/Plain");
    EXPECT_TRUE(plain.CanAttack(&At("/Friend")));
    // This holds although the scene gives Plain no component besides the resolver.
    EXPECT_TRUE(plain.haveChekers());
    EXPECT_FALSE(Get<QuestEngine::CanAttackResolver>("/Shy").CanAttack(&At("/Stranger")));

    auto& either = Get<QuestEngine::CanAttackResolver>("/Either");
    auto& all = Get<QuestEngine::CanAttackResolver>("/All");
    // The fixed checker says true and the faction checker falls back to false for the rock, so Or
    // gives true and And gives false.
    EXPECT_TRUE(either.CanAttack(&At("/Rock")));
    EXPECT_FALSE(all.CanAttack(&At("/Rock")));
    EXPECT_FALSE(all.CanAttack(&At("/Friend")));
    // With the fixed answer true, And passes on the faction's answer: true for the stranger, then
    // false again for the rock.
    EXPECT_TRUE(all.CanAttack(&At("/Stranger")));
    EXPECT_FALSE(all.CanAttack(&At("/Rock"))) << "the stranger's answer must not carry over";
}

TEST_F(DamageTest, AHitEventNamesTheRecordsTypeInItsDebugLine) {
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    QuestEngine::DamageSystem::DamageValues hit;
    hit.SetAmount(3);
    // The Ear entity listens to this asset with debug on. No frame runs before the check, so the
    // line must be logged within Raise, and it gives the type's name without the outer namespace.
    Asset<QuestEngine::DamageSystem::GameEventDamageValues>("Data/Hit").Raise(&hit);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "DamageSystem.DamageValues"));
}

}  // namespace
}  // namespace Tests
