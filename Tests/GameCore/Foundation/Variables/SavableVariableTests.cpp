/*
 * Covers what variables share when they are read, written, saved and reset. A write sets the
 * value, calls the callback, raises the wired event and then saves if the variable is savable. A
 * savable variable loads its stored value once, when enabled or at its first read, and a write
 * made before that must win over the load. Tests place values in the stored settings before
 * touching a variable, and change them afterwards to show whether they are read again. Settings
 * are keyed by the variable's name, not by its asset path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/StringVariable.h"
#include "Tests/GameCore/Foundation/Variables/VariableTest.h"

namespace Tests {
namespace {

using GameCore::BoolVariable;
using GameCore::FloatVariable;
using GameCore::IntVariable;
using GameCore::StringVariable;

class SavableVariableTest : public VariableTest {};

/// A variable type that keeps the base's storing, as run-time-only variables do.
class UnstoredVariable : public GameCore::SavableVariable<int> {
public:
    // Without the flag a write would not try to save, and there would be no log entry to check.
    UnstoredVariable() { isSavable = true; }
    GameCore::WiredEventInt& _onValueChanged() override { return changed; }
    GameCore::WiredEventInt changed;
};

TEST_F(SavableVariableTest, ATypeThatStoresNothingOnlyLogsItsSaves) {
    Start();
    UnstoredVariable herd;
    herd.SetName("Herd");
    // The capture has to exist before the write, since saving logs during SetValue.
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    herd.SetValue(3);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "SavableVariable.SaveValue.Herd"));
    EXPECT_TRUE(Stored().Keys().empty());
}

TEST_F(SavableVariableTest, AWriteCallsTheCallbackThenTheWiredEventThenSaves) {
    Write("Data/Wallet.yaml", R"(
assets:
  Coins:
    IntVariable: {isSavable: true, defaultValue: 100}
)");
    Start();
    auto& coins = Load<IntVariable>("Data/Wallet/Coins");
    // Reading the default does not store it. The wired listener below still finds no key at its
    // first call.
    EXPECT_EQ(coins.Value(), 100) << "a missing key reads the default";
    std::vector<std::string> seen;
    coins.OnValueChanged.Add([&](int v) { seen.push_back("callback " + std::to_string(v)); });
    coins._onValueChanged().AddListener(nullptr, [&](int v) {
        // The fallback of -1 stands for a missing key, so the journal shows whether the save had
        // already happened when the event was raised.
        seen.push_back("wired " + std::to_string(v) + " stored " +
                       std::to_string(Stored().GetInt("Coins", -1)));
    });

    coins.SetValue(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"callback 100", "wired 100 stored -1"}))
        << "the same value notifies again, and the save comes last";
    EXPECT_EQ(Stored().GetInt("Coins", -1), 100);
}

TEST_F(SavableVariableTest, AWriteInsideTheCallbackIsWhatTheOuterWiredEventCarries) {
    Write("Data/Wallet.yaml", "assets:\n  Coins:\n    IntVariable: {isSavable: true}\n");
    Start();
    auto& coins = Load<IntVariable>("Data/Wallet/Coins");
    std::vector<std::string> seen;
    coins.OnValueChanged.Add([&](int v) {
        seen.push_back("callback " + std::to_string(v));
        // The test for 5 ends the recursion: the nested write of 7 calls this callback again, and
        // that call writes nothing.
        if (v == 5) coins.SetValue(7);
    });
    coins._onValueChanged().AddListener(nullptr,
                                        [&](int v) { seen.push_back("wired " + std::to_string(v)); });

    coins.SetValue(5);
    // The nested write runs to its end first, with callback 7, wired 7 and its save. The outer
    // write then raises its event with the value held at that moment, so it reports 7 instead of
    // the 5 it was given, and the save leaves 7 stored.
    EXPECT_EQ(seen, (std::vector<std::string>{"callback 5", "callback 7", "wired 7", "wired 7"}));
    EXPECT_EQ(Stored().GetInt("Coins"), 7);
}

TEST_F(SavableVariableTest, AVariableLoadsOnceAtItsFirstReadOrWhenEnabled) {
    Write("Data/Flags.yaml", R"(
assets:
  Lazy:
    IntVariable: {isSavable: true}
  Eager:
    IntVariable: {isSavable: true}
  Plain:
    IntVariable: {_value: 4}
)");
    Start();
    // The stored numbers have to be in place before the variables are fetched, because enabling
    // already loads them.
    Stored().SetInt("Lazy", 1);
    Stored().SetInt("Eager", 2);
    Stored().SetInt("Plain", 3);
    // Unenabled hands out the asset before it is enabled, which leaves the first read to trigger
    // the load.
    auto& lazy = Unenabled<IntVariable>("Data/Flags/Lazy");
    EXPECT_FALSE(lazy.Loaded);
    EXPECT_EQ(lazy.Value(), 1);
    Stored().SetInt("Lazy", 10);
    EXPECT_EQ(lazy.Value(), 1) << "a second read does not touch the stored settings";

    // Load also enables the asset, so the 2 is taken here, before any read. The 20 stored
    // afterwards goes unnoticed.
    auto& eager = Load<IntVariable>("Data/Flags/Eager");
    EXPECT_TRUE(eager.Loaded);
    Stored().SetInt("Eager", 20);
    EXPECT_EQ(eager.Value(), 2);
    EXPECT_EQ(Load<IntVariable>("Data/Flags/Plain").Value(), 4)
        << "a variable that is not savable never loads";
}

// A save that reads the value back must not load over what was just written.
TEST_F(SavableVariableTest, AWriteBeforeTheFirstLoadIsKept) {
    Write("Data/Early.yaml", R"(
assets:
  Flag:
    BoolVariable: {isSavable: true}
  Speed:
    FloatVariable: {isSavable: true}
  Name:
    StringVariable: {isSavable: true}
)");
    Start();
    // Each seed differs from the value written below, so a load running over the write would show
    // up in both the variable and the settings.
    Stored().SetInt("Flag", 1);
    Stored().SetFloat("Speed", 9);
    Stored().SetString("Name", "stored");
    auto& flag = Unenabled<BoolVariable>("Data/Early/Flag");
    auto& speed = Unenabled<FloatVariable>("Data/Early/Speed");
    auto& name = Unenabled<StringVariable>("Data/Early/Name");
    flag.SetValue(false);
    speed.SetValue(2.5f);
    name.SetValue("written");
    // Enabling is the second occasion on which a savable variable would load. The earlier writes
    // have to prevent it here too.
    Engine().Assets().EnableNew();

    EXPECT_EQ(Stored().GetInt("Flag"), 0);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(Stored().GetFloat("Speed"), 2.5f);
    EXPECT_EQ(speed.Value(), 2.5f);
    EXPECT_EQ(Stored().GetString("Name"), "written");
    EXPECT_EQ(name.Value(), "written");
}

TEST_F(SavableVariableTest, ResetDefaultRunsOnlyWhenAskedForAndThenSavesEvenWhenNotSavable) {
    Write("Data/Reset.yaml", R"(
assets:
  Kept:
    IntVariable: {_value: 5, defaultValue: 1}
  Reset:
    IntVariable: {_value: 5, defaultValue: 1, ResetByDefault: true}
)");
    Start();
    auto& kept = Load<IntVariable>("Data/Reset/Kept");
    auto& reset = Load<IntVariable>("Data/Reset/Reset");
    int calls = 0;
    kept.OnValueChanged.Add([&](int) { ++calls; });
    // ResetByDefault is off for this variable, so the call does nothing at all: no new value, no
    // callback and no save.
    kept.ResetDefault();
    EXPECT_EQ(kept.Value(), 5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Stored().HasKey("Kept"));

    reset.ResetDefault();
    EXPECT_EQ(reset.Value(), 1);
    // The variable is not savable, yet the reset stores its value. The fallback of -1 differs from
    // the default of 1, so a missing key could not pass.
    EXPECT_EQ(Stored().GetInt("Reset", -1), 1);
}

TEST_F(SavableVariableTest, SavableValuesSurviveARestart) {
    Write("Data/Player.yaml", R"(
assets:
  Coins:
    IntVariable: {isSavable: true, defaultValue: 100}
  Speed:
    FloatVariable: {isSavable: true, defaultValue: 1}
  Tamed:
    BoolVariable: {isSavable: true, defaultValue: true}
  Nick:
    StringVariable: {isSavable: true, defaultValue: Alpaca}
  Scratch:
    IntVariable: {_value: 3}
)");
    // Passing true keeps the settings from one start to the next, which the second half of the
    // test relies on.
    Start(true);
    // Bools differ from the other types here: the authored default of true is not used when the
    // key is missing.
    EXPECT_FALSE(Load<BoolVariable>("Data/Player/Tamed").Value()) << "a missing bool reads false";
    // These changes are stored without an explicit save. Coins goes from its default of 100 to
    // 125, Speed from 1 to 1.5, and Tamed from false to true.
    Load<IntVariable>("Data/Player/Coins").ApplyChange(25);
    Load<FloatVariable>("Data/Player/Speed").ApplyChange(0.5f);
    Load<BoolVariable>("Data/Player/Tamed").Toggle();
    Load<StringVariable>("Data/Player/Nick").SetValue("Wool");
    Load<IntVariable>("Data/Player/Scratch").SetValue(9);
    Stop();

    Start(true);
    EXPECT_EQ(Load<IntVariable>("Data/Player/Coins").Value(), 125);
    EXPECT_EQ(Load<FloatVariable>("Data/Player/Speed").Value(), 1.5f);
    EXPECT_TRUE(Load<BoolVariable>("Data/Player/Tamed").Value());
    EXPECT_EQ(Load<StringVariable>("Data/Player/Nick").Value(), "Wool");
    // Scratch is not savable, so its 9 was lost with the first run and the asset file supplies 3
    // again.
    EXPECT_EQ(Load<IntVariable>("Data/Player/Scratch").Value(), 3);
    EXPECT_FALSE(Stored().HasKey("Scratch"));
}

}  // namespace
}  // namespace Tests
