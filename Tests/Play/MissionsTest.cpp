/*
 * Plays the village missions from offer to reward or failure by walking the alpaca, clicking the
 * screens and letting game time run. The fixture starts the game for every test, and a test then
 * walks to a villager, accepts the offer, does the task and takes or loses the reward. Coins are
 * compared with a count read just before the reward is taken, because the alpaca may pick some up
 * on its walks. The waits after walks and clicks give the screens time to open, close and pay out.
 * What was won is checked in the settings, and in one test also after a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

// Where the villagers and the flag stand.
const glm::vec3 fisher{-31, 1, -117};
const glm::vec3 flag{-62, 1, -116};
const glm::vec3 keeper{-8, 2, -106};
const glm::vec3 ringer{-44, 3, -104};
// Walked in this order by the bells mission; the progress label counts them out of five.
const std::vector<glm::vec3> bells{
    {-54, 2, -112}, {-68, 2, -110}, {-66, 3, -100}, {-62, 6, -88}, {-56, 8, -78}};

/// The shipped game's missions, played with keys and clicks on a save folder of their own.
class MissionsTest : public ::testing::Test {
protected:
    // The folder and the language come before the game in the member list, so both are in place
    // when it is built.
    MissionsTest() : _language("LC_ALL", "en_GB.UTF-8"), game(save.Path()) {
        game.Start();
        game.Seconds(1.5f);  // the alpaca settles, the advertisement loads
    }
    int Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins").Value(); }
    // The counts on the complete popup from top to bottom, coins before experience, so a win of
    // the flag gives "20" and "15".
    std::vector<std::string> Rewards() {
        std::vector<std::string> counts;
        // Rows already destroyed may still be among the children. Without the check, old counts
        // could turn up next to the new ones once the reward is doubled.
        for (const auto& row : game.At("/MissionScreens/Complete/Window/Rewards").Children())
            if (!row->IsDestroyed())
                counts.push_back(row->Find("Count")->GetComponent<Engine::Label>()->Text());
        return counts;
    }
    /// From the start to the fisher, yes to her offer, and along the beach to the flag.
    void WinTheFlag() {
        // The helper returns nothing because the ASSERT macros can be used only in a function
        // returning void.
        game.WalkTo(fisher, 2.5f);
        game.Seconds(0.6f);
        ASSERT_TRUE(game.Shown("/MissionScreens/Offer"));
        game.Click("/MissionScreens/Offer/Window/Yes");
        game.Seconds(0.6f);
        EXPECT_FALSE(game.Shown("/MissionScreens/Offer"));
        EXPECT_TRUE(game.Shown("/MissionScreens/Box"));
        game.WalkTo(flag, 2.5f);
        game.Seconds(1);
        ASSERT_TRUE(game.Shown("/MissionScreens/Complete"));
        EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the complete popup stops the game behind it";
    }

    EnvironmentVariable _language;
    TempFolder save;
    ShippedGame game;
    LogGuard guard;
};

TEST_F(MissionsTest, TheFishersFlagPaysDoubleAfterAWatchedAdvertisementAndIsStoredForGood) {
    WinTheFlag();
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"20", "15"}));
    // The popup has stopped game time, yet the advertisement must still play through and end on
    // its own.
    game.Click("/MissionScreens/Complete/Window/Buttons/Double");
    EXPECT_TRUE(game.Shown("/AdCard"));
    game.Seconds(3.5f);  // the card runs to its end
    EXPECT_FALSE(game.Shown("/AdCard"));
    // Time runs again once the card is gone, even though the complete popup is still open. Coins
    // are therefore counted only after this point.
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"40", "30"}));
    EXPECT_FALSE(game.Shown("/MissionScreens/Complete/Window/Buttons/Double")) << "one double a win";

    const int found = Coins();  // coins picked up on the way
    game.Click("/MissionScreens/Complete/Window/Buttons/Take");
    // The coins arrive over a little while after the click, so the total is read when the popup
    // has closed and the payment is over.
    game.Seconds(5);
    EXPECT_FALSE(game.Shown("/MissionScreens/Complete"));
    EXPECT_EQ(Coins(), found + 40);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(game.Shown("/MissionScreens/Box"));

    // A new run on the same save has to find both the finished mission and the doubled pay.
    game.Start();
    EXPECT_EQ(game.Run().GetSettings().GetInt("Missionflag"), 1);
    EXPECT_EQ(Coins(), found + 40);
}

TEST_F(MissionsTest, AnAdvertisementClosedEarlyGrantsNothingAndTheGameGoesOn) {
    WinTheFlag();
    game.Click("/MissionScreens/Complete/Window/Buttons/Double");
    // One second is well short of the 3.5 that let the card finish, so this counts as closing it
    // early.
    game.Seconds(1);
    game.Click("/AdCard/Panel/Close");
    EXPECT_FALSE(game.Shown("/AdCard"));
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"20", "15"}));
    // The offer to double is used up even though the card was closed early and granted nothing.
    EXPECT_FALSE(game.Shown("/MissionScreens/Complete/Window/Buttons/Double"));

    const int found = Coins();
    game.Tap(Engine::KeyCode::Escape);  // leaving the popup takes what it shows
    game.Seconds(5);
    EXPECT_FALSE(game.Shown("/MissionScreens/Complete"));
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(Coins(), found + 20);
    const glm::vec3 before = game.At("/Alpaca").GetTransform().Position();
    game.Hold(Engine::KeyCode::W, 1);
    EXPECT_GT(glm::length(game.At("/Alpaca").GetTransform().Position() - before), 1) << "the alpaca walks on";
}

TEST_F(MissionsTest, OnlyOneMissionRunsAndTheKeepersFeastEndsWhenTheStomachHasRisenThreeTimes) {
    auto& food = game.Asset<QuestEngine::StatType>("Data/Stats/Food");
    // Starts low enough to leave room for three rises, to 50, 60 and 70.
    food.SetCurrent_value(40);
    game.WalkTo(keeper, 2.5f);
    game.Seconds(0.6f);
    ASSERT_TRUE(game.Shown("/MissionScreens/Offer"));
    EXPECT_TRUE(game.Shown("/MissionScreens/Offer/Window/Requirements")) << "the feast asks for a level";
    game.Click("/MissionScreens/Offer/Window/Yes");
    game.Seconds(0.6f);

    // The fisher does not offer hers while the feast runs, nor marks it.
    EXPECT_FALSE(game.Shown("/Missions/Village/Flag/Giver/Marker"));
    game.WalkTo(fisher, 2.5f);
    game.Seconds(0.6f);
    EXPECT_FALSE(game.Shown("/MissionScreens/Offer"));

    // Each value gets frames of its own so that the mission can see three separate rises; a single
    // jump from 40 to 70 would be one change.
    for (float value : {50.0f, 60.0f, 70.0f}) {
        food.SetCurrent_value(value);
        game.Frames(2);
    }
    game.Seconds(1);
    ASSERT_TRUE(game.Shown("/MissionScreens/Complete"));
    const int found = Coins();
    // Closing the popup pays as well, at the plain amount of 30.
    game.Click("/MissionScreens/Complete/Window/Close");
    game.Seconds(5);
    EXPECT_EQ(Coins(), found + 30);
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_EQ(game.Run().GetSettings().GetInt("Missionfeast"), 1);
    // With the feast over, the fisher's mission is open again and her marker returns.
    EXPECT_TRUE(game.Shown("/Missions/Village/Flag/Giver/Marker"));
}

TEST_F(MissionsTest, TheBellsLieAboutWhileTheRingersMissionRunsAndEachCountsOnce) {
    EXPECT_FALSE(game.Shown("/Missions/Village/Bells/Collect/Bell1"));
    game.WalkTo(ringer, 2.5f);
    game.Seconds(0.6f);
    game.Click("/MissionScreens/Offer/Window/Yes");
    game.Seconds(0.6f);
    auto& count = game.Get<Engine::Label>("/MissionScreens/Box/Progress/Label");
    EXPECT_EQ(count.Text(), "0/5");
    game.WalkTo(bells[0], 1.0f);
    // Four units on from the first bell, at (-50, 2, -112), the count must still read 1/5.
    game.WalkTo(bells[0] + glm::vec3(4, 0, 0), 1.0f);
    EXPECT_EQ(count.Text(), "1/5");
    // Starts at 1 because the first bell is already collected; the other four bring the count to
    // five and complete the mission.
    for (size_t i = 1; i < bells.size(); ++i)
        game.WalkTo(bells[i], 1.0f);
    game.Seconds(1);
    ASSERT_TRUE(game.Shown("/MissionScreens/Complete"));
    EXPECT_EQ(Rewards(), (std::vector<std::string>{"40", "30"}));
    const int found = Coins();
    game.Click("/MissionScreens/Complete/Window/Buttons/Take");
    game.Seconds(5);
    EXPECT_EQ(Coins(), found + 40);
}

TEST_F(MissionsTest, TheBellsAreAgainstTheClockAndALateRingerMayBeAskedAgain) {
    game.WalkTo(ringer, 2.5f);
    game.Seconds(0.6f);
    game.Click("/MissionScreens/Offer/Window/Yes");
    game.Seconds(0.6f);
    ASSERT_TRUE(game.Shown("/MissionScreens/Box/Clock"));
    auto& clock = game.Get<Engine::Label>("/MissionScreens/Box/Clock/Time");
    EXPECT_EQ(clock.Text(), "<sprite name=IconClock> 150");
    // One bell is collected first, so the clock runs out on a task that is partly done.
    game.WalkTo(bells[0], 1.0f);

    // The whole limit is played on top of the time the walk took, so the clock is sure to run out.
    game.Seconds(150);
    ASSERT_TRUE(game.Shown("/MissionScreens/Failed"));
    // A result of 0 from rfind searching at position 0 means the text begins with these words;
    // whatever follows them is left open.
    EXPECT_EQ(
        game.Get<Engine::Label>("/MissionScreens/Failed/Window/Reason").Text().rfind("The clock ran out", 0),
        0);
    EXPECT_FALSE(game.Shown("/MissionScreens/Box"));
    EXPECT_FALSE(game.Shown("/Missions/Village/Bells/Collect/Bell2")) << "the bells go with the task";
    EXPECT_EQ(game.Run().GetSettings().GetInt("Missionbells"), 0) << "a failure is not stored";
    game.Tap(Engine::KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/MissionScreens/Failed"));

    // The giver asks when the alpaca arrives, so it first walks eight units away, to (-44, 3,
    // -112), and then comes back.
    game.WalkTo(ringer + glm::vec3(0, 0, -8), 1.5f);  // off the ring and back on
    game.WalkTo(ringer, 2.5f);
    game.Seconds(0.6f);
    EXPECT_TRUE(game.Shown("/MissionScreens/Offer")) << "asked again";
}

}  // namespace
}  // namespace Tests
