/*
 * Starts whole runs with a spawner in the scene and checks which animals it makes, where they
 * stand and whom they follow. A test may first store a herd with its counts, then Run opens the
 * scene and the first frame lets the spawner fill it. Results are read from the children of
 * /Animals and from the free and tamed sets. Several tests crash the run and start another to see
 * what had been stored. The last two do without a spawner in the scene and check the position
 * correction and the choice of templates by level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "QuestEngine/World/Herd/Spawning/AllySpawner.h"
#include "QuestEngine/World/Herd/Spawning/ChildSkinController.h"
#include "QuestEngine/World/Herd/Spawning/PlayerLevelTemplateSelector.h"
#include "Tests/QuestEngine/World/Herd/HerdTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::AllySpawner;
using QuestEngine::Gender;

/// Two home points behind the player, three world points far out, and the spawner putting the herd
/// under /Animals.
class HerdSpawnerTest : public HerdTest {
protected:
    /// Stores a herd for the next run, as an earlier run would have left it.
    void Store(const std::string& herd, int grown, int young) {
        // Uses a short run of its own, stopped again before the real one starts. The counts are
        // stored apart from the list and nothing here makes them agree, so a test can set them
        // differently on purpose.
        Start(true);
        Engine().GetSettings().SetString("TamedAllies", herd);
        Engine().GetSettings().SetInt("Allies", grown);
        Engine().GetSettings().SetInt("Children", young);
        Stop();
    }
    // Both arguments are pasted into the YAML as text, so the points must be a list written on one
    // line and the template an asset reference.
    void Run(const std::string& worldPoints = "[/World/A, /World/B, /World/C]",
             const std::string& grownTemplate = "$Templates/Alpaca") {
        OpenHerd(R"(
  - name: Home
    children:
      - {name: A, position: [6, 0, -6]}
      - {name: B, position: [-6, 0, -6]}
  - name: World
    children:
      - {name: A, position: [20, 0, 20]}
      - {name: B, position: [-20, 0, 20]}
      - {name: C, position: [20, 0, -20]}
  - name: Animals
  - name: Spawner
    components:
      - AllySpawner:
          _info: $Data/Herd/Info
          _allyparent: /Animals
          _allyTemplate: )" +
                     grownTemplate + R"(
          _childTemplate: $Templates/Cria
          _playerTransform: $Data/Herd/Player
          _freeAlies: $Data/Herd/Free
          _tamedAlies: $Data/Herd/Tamed
          _homePoints: [/Home/A, /Home/B]
          _worldPoints: )" +
                     worldPoints + R"(
          _playerGender: $Data/Herd/Gender
)",
                 true);
    }
    AllySpawner& Spawner() { return Get<AllySpawner>("/Spawner"); }
    std::vector<Engine::Entity*> Animals() {
        std::vector<Engine::Entity*> animals;
        // A destroyed entity can still hang under its parent for a while, so it is left out of the
        // count. The pointers belong to the scene and are good only while the animals live.
        for (const auto& child : At("/Animals").Children())
            if (!child->IsDestroyed()) animals.push_back(child.get());
        return animals;
    }
    /// The first animal whose record has that name (free ones draw theirs, so pick fixed ones).
    Engine::Entity* Named(const std::string& name) {
        // An animal may have no record, as a young one spawned beside a parent has none, so the
        // pointer is tested before the name is read. Callers that dereference the result directly
        // must ask for a name that is there.
        for (Engine::Entity* animal : Animals())
            if (Ally(animal->Path()).Data() && Ally(animal->Path()).Data()->NameText() == name) return animal;
        return nullptr;
    }
    /// The points of `group` the animal stands at, by name; "-" for none.
    std::string StandsAt(const Engine::Entity& animal, const std::string& group) {
        // Within one metre counts as standing at a point. The home points are 12 m apart and the
        // world points at least 40 m, so no more than one of a group can match.
        for (const auto& point : At("/" + group).Children())
            if (Distance(animal, *point) < 1) return point->Name();
        return "-";
    }
    /// The death of an animal as the scene reports it to the spawner.
    void Dies(Engine::Entity& animal) {
        AI(animal.Path()).Kill();
        // The component tells young from grown: it comes with the young template and is absent
        // from the grown one. The two kinds are reported through different calls because only a
        // grown animal is replaced.
        if (animal.GetComponent<QuestEngine::ChildSkinController>())
            Spawner().OnDeathChild(&animal.GetTransform());
        else
            Spawner().OnDeathAlly(&animal.GetTransform());
    }
};

// Bo is grown, since a record without IsChild reads as false, and Kit is young. Their skins
// differ, and Gender 1 is male, 0 female.
const char* boAndKit =
    R"([{"Name":"Bo","IsTamed":true,"Gender":1,"CurrentSkin":"Gold","BoughtSkins":["Plain","Gold"]},)"
    R"({"Name":"Kit","IsTamed":true,"IsChild":true,"Gender":0,"CurrentSkin":"Plain","BoughtSkins":["Plain"]}])";

TEST_F(HerdSpawnerTest, TheFirstFrameFillsTheFreeSlotsInTheWorldAndBringsTheStoredHerdHome) {
    Store(boAndKit, 1, 1);
    Run();
    Frames(1);
    // Two free animals plus Bo and Kit make four.
    ASSERT_EQ(Animals().size(), 4u);
    ASSERT_EQ(Free().Count(), 2) << "three grown slots, one used";
    for (int i = 0; i < Free().Count(); ++i) {
        Engine::Entity& animal = Free()[i]->GetEntity();
        SCOPED_TRACE(animal.Name());
        EXPECT_EQ(animal.Name(), "Ally_Free" + std::to_string(animal.InstanceId()));
        EXPECT_EQ(animal.Parent(), &At("/Animals"));
        // Which of the points an animal gets is not fixed, so any of them will do.
        EXPECT_NE(StandsAt(animal, "World"), "-");
        const QuestEngine::AnimalData& record = *Ally(animal.Path()).Data();
        EXPECT_EQ(record.Gender, Gender::FEMALE) << "the player is male";
        EXPECT_FALSE(record.IsTamed);
        EXPECT_FALSE(record.IsChild);
        EXPECT_FALSE(record.NameText().empty());
        // The skin is drawn as well, so the check is that the one worn is also the only one owned.
        EXPECT_EQ(record.BoughtSkins, Strings{record.CurrentSkinText()});
        EXPECT_TRUE(record.CurrentSkinText() == "Plain" || record.CurrentSkinText() == "Gold");
        EXPECT_FALSE(Ally(animal.Path()).IsTamed());
    }

    Engine::Entity& bo = *Named("Bo");
    Engine::Entity& kit = *Named("Kit");
    EXPECT_EQ(bo.GetComponent<QuestEngine::ChildSkinController>(), nullptr);
    EXPECT_NE(kit.GetComponent<QuestEngine::ChildSkinController>(), nullptr)
        << "made from the young template";
    for (Engine::Entity* member : {&bo, &kit}) {
        SCOPED_TRACE(member->Name());
        EXPECT_NE(StandsAt(*member, "Home"), "-");
        EXPECT_TRUE(Ally(member->Path()).IsTamed());
        EXPECT_EQ(AI(member->Path()).FollowTarget(), &Player().GetTransform()) << "young ones too";
        EXPECT_TRUE(Tamed().Contains(&member->GetTransform())) << "so it boards the ship with the herd";
    }
    // This compares pointers: the animal and the herd hold the same record. With a copy, a change
    // made to one would not show in the other.
    EXPECT_EQ(Ally(bo.Path()).Data(), Info().TamedAllies()[0]);
    EXPECT_EQ(Spawner().CurrentPartnerIndex(), 2);
}

TEST_F(HerdSpawnerTest, ADeadMemberLeavesTheStoredHerdWithItsCountAndAFreeAnimalTakesItsPlace) {
    Store(boAndKit, 1, 1);
    Run();
    Frames(1);
    // Bo's death frees its slot: the grown count falls from 1 to 0, so all three slots are now
    // filled by free animals.
    Dies(*Named("Bo"));
    EXPECT_EQ(Number("Allies").Value(), 0) << "a member brought home is counted off too";
    EXPECT_EQ(StoredNames(), "Kit+");
    EXPECT_EQ(Tamed().Count(), 1);
    EXPECT_EQ(Free().Count(), 3);

    Dies(Free()[0]->GetEntity());
    EXPECT_EQ(Free().Count(), 3) << "a free animal is only replaced";
    EXPECT_EQ(Number("Allies").Value(), 0);

    Dies(*Named("Kit"));
    EXPECT_EQ(Number("Children").Value(), 0);
    EXPECT_EQ(StoredNames(), "");
    EXPECT_EQ(Free().Count(), 3) << "a young one is not replaced";

    // The next start brings back no dead animal and fills the freed slot.
    Crash();
    // No Store comes before this run, so it starts from what the deaths left in the settings.
    Run();
    Frames(1);
    EXPECT_EQ(Animals().size(), 3u);
    EXPECT_EQ(Free().Count(), 3);
    EXPECT_EQ(Tamed().Count(), 0);
}

TEST_F(HerdSpawnerTest, AnAnimalTamedJustBeforeACrashComesHomeWithItsSlotTaken) {
    Run();
    Frames(1);
    Engine::Entity& chosen = Free()[1]->GetEntity();
    // The name is copied out because the animal and its record end with this run, while the
    // comparison comes in the next.
    const std::string name = Ally(chosen.Path()).Data()->NameText();
    Controller().OnAllyDetected(&chosen);
    Controller().TryMakeTame();

    Crash();
    Run();
    Frames(1);
    EXPECT_EQ(StoredNames(), name);
    EXPECT_EQ(Number("Allies").Value(), 1);
    // Stops the test if the set is empty, since the next line reads its first element.
    ASSERT_EQ(Tamed().Count(), 1);
    const QuestEngine::AllyCreatureAI& member = Ally(Tamed()[0]->GetEntity().Path());
    EXPECT_EQ(member.Data()->NameText(), name);
    EXPECT_TRUE(member.IsTamed());
    // Three slots less the one the tamed animal now takes.
    EXPECT_EQ(Free().Count(), 2);
}

TEST_F(HerdSpawnerTest, ASpawnWithoutAPointLeftIsSkippedAndAGrownTemplateWithoutAnAllyMakesNoHerd) {
    // One of two world points is gone: every free animal comes to the other.
    Store(boAndKit, 0, 1);
    // The count stored for grown animals is 0 although the list holds Bo, so all three slots are
    // free and three free animals are expected.
    Run("[/World/A, /World/B]");
    // The points go after the scene is open but before the first frame. The spawner was given
    // references to them and has to pass over those that no longer exist.
    Engine().DestroyNow(At("/World/B"));
    Engine().DestroyNow(At("/Home/A"));
    Engine().DestroyNow(At("/Home/B"));
    Frames(1);
    ASSERT_EQ(Free().Count(), 3);
    for (int i = 0; i < Free().Count(); ++i)
        EXPECT_EQ(StandsAt(Free()[i]->GetEntity(), "World"), "A");
    EXPECT_EQ(Animals().size(), 3u) << "no home point is left for the stored herd";
    Engine().DestroyNow(At("/World/A"));
    Spawner().SpawnFreeAlly();
    EXPECT_EQ(Animals().size(), 3u) << "nor a world point";

    Crash();
    // Two of the three grown slots count as used, so one free animal is due and a single Rock is
    // made. Neither Bo nor Kit follows it, although both home points stand in this run.
    Store(boAndKit, 2, 1);
    Write("Templates/Rock.yaml", "entity: {name: Rock}");
    Run("[/World/A]", "$Templates/Rock");
    {
        // The guard lives only for this block, so it covers the log of this one frame.
        ExpectLogError error("Can`t find IAlly on Templates/Rock");
        Frames(1);
    }
    ASSERT_EQ(Animals().size(), 1u);
    EXPECT_EQ(Animals()[0]->Name(), "Rock") << "made, but neither named nor listed";
    EXPECT_EQ(Free().Count(), 0);
}

TEST_F(HerdSpawnerTest, AYoungOneSpawnedBesideAParentGoesHomeAndFollowsItUnrecorded) {
    Store(boAndKit, 1, 1);
    Run();
    Frames(1);
    Engine::Entity& bo = *Named("Bo");
    Spawner().SpawnChildWithParent(&bo.GetTransform());
    // New animals are added at the end of the children, so the last one is the one just spawned.
    Engine::Entity& young = *Animals().back();
    EXPECT_EQ(young.Name(), "Ally_Child of " + std::to_string(bo.InstanceId()));
    EXPECT_NE(young.GetComponent<QuestEngine::ChildSkinController>(), nullptr);
    EXPECT_NE(StandsAt(young, "Home"), "-");
    EXPECT_EQ(AI(young.Path()).FollowTarget(), &bo.GetTransform());
    EXPECT_EQ(Ally(young.Path()).Data(), nullptr);
    // The count was 1 from Kit and stays there: this young one is neither counted nor stored.
    EXPECT_EQ(Number("Children").Value(), 1);
    EXPECT_EQ(StoredNames(), "Bo Kit+");
}

TEST_F(HerdSpawnerTest, APositionIsMovedOntoTheMeshOnlyWhenItLiesNearEnough) {
    OpenHerd();
    struct Case {
        // The first point lies 2 m above the ground and the second 6 m beyond the edge at 30, both
        // within the 10 m passed as reach. The check allows 1.2 m, as the point found need not be
        // exact.
        Engine::Vector3 from, to;
    } cases[] = {
        {{0, 2, 0}, {0, 0, 0}}, {{36, 0, 0}, {30, 0, 0}},  // to the field's edge
    };
    for (const Case& c : cases) {
        const Engine::Vector3 moved = AllySpawner::CorrectPositionByNavMesh(c.from, 10, 1);
        EXPECT_LT(glm::distance(moved, c.to), 1.2f) << c.from.x << " " << c.from.y;
    }
    // At 45 the point lies 15 m beyond the edge, so it must come back unchanged, and plain
    // equality can be used.
    const Engine::Vector3 farOff(45, 0, 0);
    EXPECT_EQ(AllySpawner::CorrectPositionByNavMesh(farOff, 10, 1), farOff) << "more than 10 m off the mesh";
}

TEST_F(HerdSpawnerTest, TheLevelChooserHandsOutTemplatesUpToTheLevelAndHarderOnesByChance) {
    for (const char* name : {"Rabbit", "Fox", "Bear"})
        Write(std::string("Templates/") + name + ".yaml", std::string("entity: {name: ") + name + "}");
    // The two choosers differ only in their chance of a harder template, 0 and 1, which takes the
    // luck out of that step. At level 1, Easy can give only the rabbit of level 1, and Hard only
    // the fox of 3 or the bear of 5.
    Write("Data/Wood.yaml", R"(
assets:
  Level: {IntVariable: {_value: 1}}
  Easy: {PlayerLevelTemplateSelector: {_playerLevel: $Data/Wood/Level, _chanceFromSpawnHard: 0, _templates: [
      {_level: 1, _template: $Templates/Rabbit}, {_level: 3, _template: $Templates/Fox}, {_level: 5, _template: $Templates/Bear}]}}
  Hard: {PlayerLevelTemplateSelector: {_playerLevel: $Data/Wood/Level, _chanceFromSpawnHard: 1, _templates: [
      {_level: 1, _template: $Templates/Rabbit}, {_level: 3, _template: $Templates/Fox}, {_level: 5, _template: $Templates/Bear}]}}
)");
    Start();
    auto draws = [this](const char* selector) {
        // Forty draws are gathered so that each possible template can be expected to turn up at
        // least once. The set drops repeats and sorts, which is why the expected names are in
        // alphabetical order.
        std::set<std::string> names;
        for (int i = 0; i < 40; ++i)
            names.insert(Asset<QuestEngine::PlayerLevelTemplateSelector>(std::string("Data/Wood/") + selector)
                             .Get()
                             ->Name());
        return std::vector<std::string>(names.begin(), names.end());
    };
    EXPECT_EQ(draws("Easy"), Strings{"Rabbit"});
    EXPECT_EQ(draws("Hard"), (Strings{"Bear", "Fox"}));
    Asset<GameCore::IntVariable>("Data/Wood/Level").SetValue(3);
    EXPECT_EQ(draws("Easy"), (Strings{"Fox", "Rabbit"})) << "a level rise lets the fox in";
    EXPECT_EQ(draws("Hard"), Strings{"Bear"});
    // No template lies above level 5, so even a certain chance of a harder one falls back on those
    // up to the level, which are all three.
    Asset<GameCore::IntVariable>("Data/Wood/Level").SetValue(5);
    EXPECT_EQ(draws("Hard"), (Strings{"Bear", "Fox", "Rabbit"})) << "nothing harder: the level's own";
}

}  // namespace
}  // namespace Tests
