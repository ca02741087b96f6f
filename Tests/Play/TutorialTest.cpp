/*
 * Follows the tutorial hints through a first run, a quit in the middle and the moment the first
 * coins come in. Message() lets a second pass and reads the hint then on screen, and the two close
 * helpers dismiss it by button or by Esc, so a test steps through the hints by taking turns
 * between them. Restarting on the same save shows which hints count as already seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/Time.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Tutorial/TutorialButton.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

const std::string hint = "/Tutorial/Hint/Popup";
// Built from the path above, which has to stay first because constants in one source file are
// initialised from top to bottom.
const std::string panel = hint + "/Window/Panel";

/// The shipped game's tutorial on a save of its own, so that a second run sees what the first showed.
class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() : _language("LC_ALL", "en_GB.UTF-8"), game(save.Path()) { game.Start(); }
    // Keys are pressed through static calls and not through the game object, so a W left down by a
    // test that broke off could carry over into the next one.
    ~TutorialTest() override { Engine::Input::Release(KeyCode::W); }

    // Gives an empty string when no hint is up. It also moves the game on by a second, so calling
    // it is not a mere look at the screen.
    std::string Message() {
        game.Seconds(1);  // the next hint is due half a second after a close, and its pop has played
        return game.Shown(hint) ? game.Get<Engine::Label>(panel + "/Message").Text() : std::string();
    }
    void CloseByButton() {
        game.Click(panel + "/Close");
        game.Seconds(0.5f);
    }
    void CloseByEscape() {
        game.Tap(KeyCode::Escape);
        game.Seconds(0.5f);
    }

    LogGuard guard;
    TempFolder save;
    EnvironmentVariable _language;
    ShippedGame game;
};

TEST_F(TutorialTest, TheFirstRunTeachesMovingThenEatingThenTheMissionEachOnlyOnce) {
    EXPECT_EQ(Message(), "Walk with <b>W A S D</b> or the stick!");
    EXPECT_TRUE(game.Shown(hint + "/Window/Arrow"));
    const glm::vec3 start = game.At("/Alpaca").GetTransform().Position();
    game.Hold(KeyCode::W, 1);
    EXPECT_GT(glm::distance(game.At("/Alpaca").GetTransform().Position(), start), 1)
        << "the game runs on behind";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    CloseByButton();
    // Only the opening words are compared: rfind from position 0 gives 0 when the text begins with
    // them.
    EXPECT_EQ(Message().rfind("This bar is your tummy.", 0), 0) << "eating follows moving";
    CloseByEscape();
    EXPECT_EQ(Message().rfind("Someone ahead needs your help!", 0), 0);
    CloseByEscape();
    EXPECT_FALSE(game.Shown(hint)) << "nothing more is due";

    game.Start();
    game.Seconds(1);
    EXPECT_FALSE(game.Shown(hint)) << "a second run on the same save shows none of them again";
}

TEST_F(TutorialTest, AQuitDuringTheMovingHintStartsTheNextRunWithTheHintAfterIt) {
    ASSERT_EQ(Message(), "Walk with <b>W A S D</b> or the stick!");
    // Restarts with the first hint still open. Having been shown is enough for it to count as
    // done, so the next run goes on with eating.
    game.Start();
    EXPECT_EQ(Message().rfind("This bar is your tummy.", 0), 0);
}

// The coins are given as a mission would pay them.
TEST_F(TutorialTest, TwentyCoinsCatchTheUpgradeButtonWhichAloneClosesTheHintAndThenGoesHome) {
    // Clears the three hints of a first run, moving, eating and the mission, so that the next one
    // can come only from the coins.
    for (int i = 0; i < 3; ++i)
        CloseByEscape();
    ASSERT_FALSE(game.Shown(hint));
    // The button's place among its siblings is noted before the hint catches it, to compare once
    // it has been put back.
    const int place = game.At("/Status/Upgrade").SiblingIndex();
    game.Asset<GameCore::IntVariable>("Data/Wallet/Coins").SetValue(20);

    EXPECT_EQ(Message().rfind("Enough coins for an upgrade!", 0), 0);
    EXPECT_FALSE(game.Shown(panel + "/Close"));
    CloseByEscape();
    EXPECT_TRUE(game.Shown(hint)) << "Esc does not pass a caught button";
    game.Click("/Settings/Open");
    EXPECT_TRUE(game.Shown("/Settings/Popup")) << "the other buttons work on behind the hint";
    // With the settings open in front, Esc closes those and leaves the hint standing.
    CloseByEscape();
    EXPECT_FALSE(game.Shown("/Settings/Popup"));
    EXPECT_TRUE(game.Shown(hint));

    // While caught, the button is found under the hint instead of under the status display. This
    // one click must both open the upgrades and end the hint.
    game.Click(hint + "/Above/Upgrade");
    EXPECT_TRUE(game.Shown("/Upgrades/Popup")) << "the button did its own work";
    game.Seconds(0.5f);
    EXPECT_FALSE(game.Shown(hint));
    Engine::Entity& button = game.At("/Status/Upgrade");
    // Going home means that the component added for the hint is gone and that the button has its
    // old place back, so the order of the status display is unchanged.
    EXPECT_EQ(button.GetComponent<QuestEngine::TutorialButton>(), nullptr) << "home, as it was";
    EXPECT_EQ(button.SiblingIndex(), place);
}

}  // namespace
}  // namespace Tests
