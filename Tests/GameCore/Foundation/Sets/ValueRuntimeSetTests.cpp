/*
 * Loads sets of colours, variables and numbers from data files and checks how their contents
 * change afterwards. In the first test a fired Probe adds variable assets to the sets through
 * wiring. In the second, text placed in Share is read by PasteValues, and listeners count the add
 * events that result.
 */
#include <gtest/gtest.h>

#include "Engine/Services/Share.h"
#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "GameCore/Foundation/Sets/ValueRuntimeSets.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class ValueRuntimeSetTest : public EngineTest {};

TEST_F(ValueRuntimeSetTest, ColourAndVariableSetsLoadFromDataAndTakeWiredAdds) {
    RegisterProbeTypes();
    Write("Data/Sets.yaml", R"(
assets:
  Coins: {IntVariable: {_value: 3}}
  Gems: {IntVariable: {_value: 5}}
  Sound: {BoolVariable: {}}
  Palette:
    ColorRuntimeSet: {items: [[1, 0, 0], [0, 1, 0, 0.5]]}
  Wallet:
    IntVariableRuntimeSet: {items: [$Data/Sets/Coins]}
  Switches:
    BoolVariableRuntimeSet: {}
)");
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Shop
    components:
      - Probe:
          onFire:
            - {target: $Data/Sets/Wallet, call: Add, with: $Data/Sets/Gems}
            - {target: $Data/Sets/Wallet, call: Add, with: $Data/Sets/Coins}
            - {target: $Data/Sets/Switches, call: Add, with: $Data/Sets/Sound}
)");
    Engine::Runtime& engine = Start();
    engine.LoadScene("Main");
    auto& palette = engine.Assets().Load<GameCore::ColorRuntimeSet>("Data/Sets/Palette");
    // A colour written with three components gets alpha 1, and a fourth component sets alpha
    // itself.
    EXPECT_EQ(palette.ToArray(), (std::vector<Engine::Color>{{1, 0, 0, 1}, {0, 1, 0, 0.5f}}));
    EXPECT_TRUE(palette.Contains(Engine::Color::Red));

    // The wiring adds Gems, then Coins, to the Wallet that already lists Coins, and Sound to the
    // empty Switches.
    engine.ActiveScene().Find("/Shop")->GetComponent<Probe>()->Fire();
    auto& wallet = engine.Assets().Load<GameCore::IntVariableRuntimeSet>("Data/Sets/Wallet");
    int total = 0;
    wallet.ForEach([&](GameCore::IntVariable* variable) { total += variable->Value(); });
    // Coins 3 plus Gems 5 gives 8. A second entry for Coins would make it 11.
    EXPECT_EQ(total, 8) << "Gems was added once, Coins was there";
    EXPECT_EQ(engine.Assets().Load<GameCore::BoolVariableRuntimeSet>("Data/Sets/Switches").Count(), 1);
}

TEST_F(ValueRuntimeSetTest, PastedNumbersSplitAtEverySeparator) {
    Write("Data/Tables.yaml",
          "assets:\n  Prices: {IntRuntimeSet: {items: [1]}}\n  Speeds: {FloatRuntimeSet: {}}\n");
    Engine::Runtime& engine = Start();
    auto& prices = engine.Assets().Load<GameCore::IntRuntimeSet>("Data/Tables/Prices");
    auto& speeds = engine.Assets().Load<GameCore::FloatRuntimeSet>("Data/Tables/Speeds");
    // Both listeners count into this one variable, so the check after the first paste has to come
    // before the second paste.
    int added = 0;
    prices.OnAddComplete().AddListener(nullptr, [&](int) { ++added; });
    speeds.OnAddComplete().AddListener(nullptr, [&](float) { ++added; });

    // Split at the semicolons, this gives "3", " 3", an empty piece, "+4 ", "x" and "+-5". The
    // first two and "+4 " become 3, 3 and 4; the other pieces add nothing.
    Engine::Share::Text("3; 3;;+4 ;x;+-5");
    prices.PasteValues();
    // The 1 from the data file stays in front, and the repeated 3 is kept.
    EXPECT_EQ(prices.ToArray(), (std::vector<int>{1, 3, 3, 4})) << "white space and a plus sign are read";
    // Pasting into the int set raises no add event, whereas the float set below raises one for
    // each value it takes.
    EXPECT_EQ(added, 0);

    Engine::Share::Text("1.5\r\n2, 2\t-7");
    speeds.PasteValues();
    // The dot is a separator too, so "1.5" becomes 1 and 5 even in a float set. The second 2 is
    // not added again, which leaves four values and four add events.
    EXPECT_EQ(speeds.ToArray(), (std::vector<float>{1, 5, 2, -7}));
    EXPECT_EQ(added, 4);
    // Ends the run while the local counter that both listeners hold by reference is still in
    // scope.
    Stop();
}

}  // namespace
}  // namespace Tests
