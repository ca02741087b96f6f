/*
 * Tests the herd's record keeping directly through Info, with no animals in the scene: when a new
 * member is allowed, how the counts and the list change, and how the stored text is read back. The
 * counts sit in number assets of their own beside the list, so both are checked. Events gather
 * until Take returns and clears them, which is how a test tells one step's events from those of
 * the next.
 */
#include <gtest/gtest.h>

#include "QuestEngine/World/Records/AnimalData.h"
#include "Tests/QuestEngine/World/Herd/HerdTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::AnimalData;
using QuestEngine::Gender;

TEST_F(HerdTest, ASlotOpensAtItsLevelAndARefusalSaysWhyOnlyWhenAsked) {
    OpenHerd();
    struct Case {
        // The rows fit grown slots that open at levels 1, 3 and 5, and young ones at 1 and 2. With
        // one grown animal at level 2 the second slot is asked for, so the refusal names level 3.
        // With three grown, no level helps and the herd is full.
        int level, grown, young;
        bool ally, child;
        Strings heard;
    } cases[] = {
        {1, 0, 0, true, true, {}},
        {2, 1, 1, false, true, {"CantAlly:3"}},
        {3, 1, 1, true, true, {}},
        {4, 2, 1, false, true, {"CantAlly:5"}},
        {9, 3, 2, false, false, {"AlliesFull:heard", "ChildrenFull:heard"}},
        {1, 0, 1, true, false, {"CantChild:2"}},
        {1, -1, 0, true, true, {}},  // a count an edited save took below zero asks for the first level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.grown) + " grown, " +
                     std::to_string(c.young) + " young");
        Number("Level").SetValue(c.level);
        Number("Allies").SetValue(c.grown);
        Number("Children").SetValue(c.young);
        // Clears whatever is left from before, so that the silence checked below belongs to this
        // row's calls.
        Take();
        EXPECT_EQ(Info().CanGetAlly(false), c.ally);
        EXPECT_EQ(Info().CanGetChild(false), c.child);
        EXPECT_EQ(Take(), Strings{}) << "without events a refusal is silent";
        EXPECT_EQ(Info().CanGetAlly(true), c.ally);
        EXPECT_EQ(Info().CanGetChild(true), c.child);
        EXPECT_EQ(Take(), c.heard);
    }
}

TEST_F(HerdTest, AddingCountsGrownAndYoungApartAndStoresTheListWithTheCount) {
    OpenHerd();
    Info().AddAlly(std::make_shared<AnimalData>("Bo", Gender::MALE, false));
    EXPECT_EQ(Take(), Strings{"AllyAdded:heard"});
    Info().AddAlly(std::make_shared<AnimalData>("Kit", Gender::FEMALE, true));
    EXPECT_EQ(Take(), Strings{"ChildAdded:heard"}) << "a young record is counted as young only";
    EXPECT_EQ(Number("Allies").Value(), 1);
    EXPECT_EQ(Number("Children").Value(), 1);
    // Adding leaves IsTamed as the record had it, and a record that was given no skin is stored as
    // Default with nothing bought.
    EXPECT_EQ(
        Engine().GetSettings().GetString("TamedAllies"),
        R"([{"Name":"Bo","IsTamed":false,"IsChild":false,"Gender":1,"CurrentSkin":"Default","BoughtSkins":[]},)"
        R"({"Name":"Kit","IsTamed":false,"IsChild":true,"Gender":0,"CurrentSkin":"Default","BoughtSkins":[]}])");
    EXPECT_EQ(Engine().GetSettings().GetInt("Allies"), 1) << "the counts store themselves";

    // Drawn records are named after their gender.
    Info().AddAlly();
    Info().AddChild();
    ASSERT_EQ(Info().TamedAllies().size(), 4u);
    EXPECT_FALSE(Info().TamedAllies()[2]->IsChild);
    EXPECT_TRUE(Info().TamedAllies()[3]->IsChild);
    EXPECT_FALSE(Info().TamedAllies()[3]->NameText().empty());
    EXPECT_EQ(Number("Allies").Value(), 2);
    EXPECT_EQ(Number("Children").Value(), 2);
    Take();

    // Counting alone leaves the list as it is.
    Info().RemoveAllyCount();
    Info().RemoveChildCount();
    Info().AddAllyCount();
    EXPECT_EQ(Take(), Strings{"AllyAdded:heard"});
    EXPECT_EQ(Number("Allies").Value(), 2);
    EXPECT_EQ(Number("Children").Value(), 1);
    EXPECT_EQ(Info().TamedAllies().size(), 4u);

    // A member that leaves takes its record with it; a record the herd does not hold changes nothing.
    const std::shared_ptr<AnimalData> kit = Info().TamedAllies()[1];
    Info().RemoveAlly(kit);
    // The second call finds the record gone already. The local pointer keeps it alive, so the
    // argument is still valid.
    Info().RemoveAlly(kit);
    Info().RemoveAlly(std::make_shared<AnimalData>("Stranger"));
    ASSERT_EQ(Info().TamedAllies().size(), 3u);
    EXPECT_EQ(Info().TamedAllies()[0]->NameText(), "Bo");
    EXPECT_EQ(StoredNames().find("Kit"), std::string::npos) << "the list is stored again";
}

TEST_F(HerdTest, TheStoredHerdComesBackInOrderAndADamagedOneIsReportedAndKeptOut) {
    OpenHerd();
    Info().Load();
    EXPECT_TRUE(Info().TamedAllies().empty()) << "nothing stored reads as an empty herd";

    // Fields left out take their defaults, so Bo reads as grown, male and in the Default skin. The
    // unknown field Extra is ignored and does not count as damage.
    Engine().GetSettings().SetString(
        "TamedAllies",
        R"([{"Name":"Bo","IsTamed":true},{"Name":"Kit","IsChild":true,"Gender":0,"Extra":1}])");
    Info().Load();
    ASSERT_EQ(Info().TamedAllies().size(), 2u);
    EXPECT_EQ(
        Info().TamedAllies()[0]->ToJson(),
        R"({"Name":"Bo","IsTamed":true,"IsChild":false,"Gender":1,"CurrentSkin":"Default","BoughtSkins":[]})");
    EXPECT_TRUE(Info().TamedAllies()[1]->IsChild);

    // Four kinds of damage: an object where a list belongs, an entry that is null, text that
    // breaks off, and a gender number that stands for none.
    for (const char* damaged : {R"({"Name":"Bo"})", "[null]", "[{", R"([{"Gender":7}])"}) {
        SCOPED_TRACE(damaged);
        Engine().GetSettings().SetString("TamedAllies", damaged);
        ExpectLogError error("the stored herd is damaged");
        Info().Load();
        // The two records from the good load are still there, so a load must read the whole text
        // before it replaces the herd.
        EXPECT_EQ(Info().TamedAllies().size(), 2u) << "the herd held stays";
    }
}

}  // namespace
}  // namespace Tests
