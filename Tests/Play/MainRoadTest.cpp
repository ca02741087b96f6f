#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Json/Json.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Window/Window.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

const glm::vec3 fisher{-31, 1, -117};
const glm::vec3 flag{-62, 1, -116};
const glm::vec3 ringer{-44, 3, -104};
const std::string hint = "/Tutorial/Hint/Popup";
const std::vector<glm::vec3> bells{
    {-54, 2, -112}, {-68, 2, -110}, {-66, 3, -100}, {-62, 6, -88}, {-56, 8, -78}};

/// The shipped game's main road, from its first scene, played with nothing but keys and clicks on a
/// save of its own: missions taken, done and paid double, the coins spent on an upgrade, and all of
/// it found again after quitting.
class MainRoadTest : public ::testing::Test {
protected:
    MainRoadTest()
        : _language("LC_ALL", "en_GB.UTF-8"),
          _driver("SDL_VIDEODRIVER", "offscreen"),
          window(
              std::make_unique<Engine::Window>(Engine::Window::Options{"main road", 640, 360, true, false})),
          renderer(std::make_unique<Engine::Renderer>(*window)),
          game(save.Path()) {
        game.DrawEvery(*renderer, 60);  // about once a second of play
    }

    /// From the loading screen to the island, as a run begins.
    void Launch() {
        game.Start("Loading");
        ASSERT_EQ(game.Run().BuildScenes().front(), "Loading") << "where a run begins";
        for (int frame = 0; frame < 3000 && game.Run().ActiveScene().Name() != "Game"; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the reading thread's turn
            game.Frames(1);
        }
        ASSERT_EQ(game.Run().ActiveScene().Name(), "Game");
        game.Seconds(1.5f);  // an advertisement is ready by then
    }
    int Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins").Value(); }
    int Level() { return game.Asset<GameCore::IntVariable>("Data/Level/Level").Value(); }
    int Experience() { return game.Asset<GameCore::IntVariable>("Data/Level/Experience").Value(); }
    QuestEngine::StatType& Energy() { return game.Asset<QuestEngine::StatType>("Data/Stats/Energy"); }

    /// Walks to a giver and says yes to the offer.
    void Accept(glm::vec3 giver) {
        game.WalkTo(giver, 2.5f);
        game.Seconds(0.6f);
        ASSERT_TRUE(game.Shown("/MissionScreens/Offer"));
        game.Click("/MissionScreens/Offer/Window/Yes");
        game.Seconds(0.6f);
        ASSERT_TRUE(game.Shown("/MissionScreens/Box"));
    }
    /// On the complete popup: the double after a whole advertisement, then the take button, and the
    /// coins the popup promised arrive.
    void TakeDouble(int coins) {
        game.Seconds(1);
        ASSERT_TRUE(game.Shown("/MissionScreens/Complete"));
        game.Click("/MissionScreens/Complete/Window/Buttons/Double");
        ASSERT_TRUE(game.Shown("/AdCard"));
        game.Seconds(3.5f);  // the card runs to its end
        ASSERT_FALSE(game.Shown("/AdCard"));
        const int found = Coins();  // coins picked up on the way
        game.Click("/MissionScreens/Complete/Window/Buttons/Take");
        game.Seconds(5);
        EXPECT_FALSE(game.Shown("/MissionScreens/Complete"));
        EXPECT_EQ(Coins(), found + 2 * coins);
        EXPECT_EQ(Engine::Time::TimeScale(), 1) << "nothing stays paused";
    }
    std::map<std::string, int> AnalyticsEvents() {
        std::map<std::string, int> counts;
        std::ifstream file(save.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);)
            ++counts[Engine::Json::Parse(line)["event"].AsString()];
        return counts;
    }

    EnvironmentVariable _language;
    EnvironmentVariable _driver;
    TempFolder save;
    // Drawn now and then, so that a fault only drawing meets writes its error line here too.
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    ShippedGame game;
    LogGuard guard;
};

TEST_F(MainRoadTest, TwoMissionsPaidDoubleBuyAnUpgradeAndAllOfItIsThereAfterARestart) {
    Launch();

    ASSERT_TRUE(game.Shown(hint)) << "the first run teaches moving";
    const glm::vec3 start = game.PlayerPosition();
    game.Drag("/Hud/Stick", {0, 120}, 1);  // the stick pushed forward walks away from the camera
    EXPECT_GT(glm::length(game.PlayerPosition() - start), 1.5f);
    for (int shown = 0; shown < 3 && game.Shown(hint); ++shown) {  // moving, eating, the mission
        game.Tap(KeyCode::Escape);
        game.Seconds(1);
    }
    EXPECT_FALSE(game.Shown(hint));

    Accept(fisher);
    game.WalkTo(flag, 2.5f);
    TakeDouble(20);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Experience(), 30) << "15 experience, doubled";

    // Forty coins: the tutorial holds up the upgrade button, which opens the upgrades.
    game.Seconds(1);
    ASSERT_TRUE(game.Shown(hint));
    game.Click(hint + "/Above/Upgrade");
    ASSERT_TRUE(game.Shown("/Upgrades/Popup"));
    const int price = Energy().UpgradePrice();
    const int before = Coins();
    game.Click("/Upgrades/Popup/Window/Energy/Button");
    EXPECT_EQ(Energy().Level(), 2);
    EXPECT_EQ(Coins(), before - price);
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Upgrades/Popup"));
    EXPECT_FALSE(game.Shown(hint));

    Accept(ringer);
    for (glm::vec3 bell : bells)
        game.WalkTo(bell, 1.0f);
    TakeDouble(40);
    EXPECT_EQ(Level(), 2) << "30 + 60 experience passes the first threshold of 60";
    EXPECT_EQ(Experience(), 30);
    ASSERT_TRUE(game.Shown("/LevelUp/Popup"));
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/LevelUp/Popup"));

    const int coins = Coins();
    game.Stop();
    std::ifstream stored(save.Path() / "settings.json");
    const Engine::Json keys = Engine::Json::Parse(
        std::string(std::istreambuf_iterator<char>(stored), std::istreambuf_iterator<char>()));
    EXPECT_EQ(keys["Coins"].AsInt(), coins);
    EXPECT_EQ(keys["Level"].AsInt(), 2);
    EXPECT_EQ(keys["Experience"].AsInt(), 30);
    EXPECT_EQ(keys["EnergyLevel"].AsInt(), 2);
    EXPECT_EQ(keys["Missionflag"].AsInt(), 1);
    EXPECT_EQ(keys["Missionbells"].AsInt(), 1);

    Launch();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Experience(), 30);
    EXPECT_EQ(Energy().Level(), 2);

    const std::map<std::string, int> events = AnalyticsEvents();
    EXPECT_EQ(events.at("OnMissionStarted"), 2);
    EXPECT_EQ(events.at("OnMissionSuccess"), 2);
    EXPECT_EQ(events.at("On Upgrade"), 1);
    EXPECT_FALSE(game.Shown(hint)) << "each hint once";
}

}  // namespace
}  // namespace Tests
