/*
 * Checks that a condition over a runtime set follows the set as it changes, with no step in
 * between to refresh it. The condition and the set are both assets, joined by a reference in the
 * YAML, so the test changes the set it loaded and reads the condition through its base type.
 */
#include <gtest/gtest.h>

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "GameCore/Services/Conditions/RuntimeSetIsEmpty.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

/// A kind of the condition as a game type would declare one: the set comes from data.
class PricesAreEmpty : public GameCore::RuntimeSetIsEmpty<int> {
public:
    static void Describe(Engine::Type<PricesAreEmpty>& type) {
        type.Base<GameCore::ACondition>().Field("prices", &PricesAreEmpty::prices);
    }
    const GameCore::RuntimeSet<int>& set() const override { return *prices; }

    Engine::Ref<GameCore::IntRuntimeSet> prices;
};

class RuntimeSetIsEmptyTest : public EngineTest {};

TEST_F(RuntimeSetIsEmptyTest, FollowsTheSetThroughAddsAndClear) {
    // A static local is initialised once per process, so the type is registered a single time even
    // if the test is repeated.
    static const bool registered = [] {
        Engine::Register<PricesAreEmpty>("Tests.PricesAreEmpty");
        return true;
    }();
    (void)registered;
    Write("Data/Shop.yaml", R"(
assets:
  Prices: {IntRuntimeSet: {items: [4]}}
  NoPrices: {PricesAreEmpty: {prices: $Data/Shop/Prices}}
)");
    Start();
    auto& prices = Engine().Assets().Load<GameCore::IntRuntimeSet>("Data/Shop/Prices");
    const GameCore::ACondition& empty = Engine().Assets().Load<GameCore::ACondition>("Data/Shop/NoPrices");
    // The file starts the set with the one item 4, so it is not empty yet.
    EXPECT_FALSE(empty.Value());
    prices.Clear();
    EXPECT_TRUE(empty.Value()) << "also while the list is dropped";
    prices.Add(7);
    EXPECT_FALSE(empty.Value());
    prices.Remove(7);
    EXPECT_TRUE(empty.Value());
}

}  // namespace
}  // namespace Tests
