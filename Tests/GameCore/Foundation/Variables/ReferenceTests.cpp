/*
 * Tests references, which give either a constant of their own or the value of a linked variable
 * asset. The fixture registers a component holding several kinds of reference and writes a wallet
 * of variables for scenes to link to. Scene loading covers the written forms and the wiring of
 * events to variable operations, and a scene check covers the messages for bad values. Other tests
 * build references directly to follow where reads, writes and arithmetic go. The last two cover
 * writing: the short and long text forms, and an authoring command that changes an asset file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Apps/Common/Authoring.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Variables/References.h"
#include "Tests/GameCore/Foundation/Variables/VariableTest.h"

namespace Tests {
namespace {

using Engine::Color;
using Engine::Vector3;

/// A component with one reference of each kind and an event to wire variables' operations to.
class ReferenceHolder : public Engine::Component {
public:
    // These names are the keys scene files use for the fields. A reference missing from this list
    // could not be set from the scenes below.
    static void Describe(Engine::Type<ReferenceHolder>& type) {
        type.Field("interval", &ReferenceHolder::interval)
            .Field("coins", &ReferenceHolder::coins)
            .Field("flag", &ReferenceHolder::flag)
            .Field("label", &ReferenceHolder::label)
            .Field("tint", &ReferenceHolder::tint)
            .Field("home", &ReferenceHolder::home)
            .Field("target", &ReferenceHolder::target)
            .Field("onFire", &ReferenceHolder::onFire);
    }

    // The starting values differ from what the first scene sets, so a passing check shows that the
    // value was read from the file.
    GameCore::FloatReference interval{1.0f};
    GameCore::IntReference coins{0};
    GameCore::BoolReference flag{true};
    GameCore::StringReference label{"none"};
    GameCore::ColorReference tint{Color::Red};
    GameCore::Vector3Reference home;
    GameCore::TransformReference target;
    Engine::WiredEvent<int> onFire;
};

class ReferenceTest : public VariableTest {
protected:
    ReferenceTest() {
        // The constructor runs for each test, but the type table is shared by the process, so
        // registration is held to one time. Scenes name the type without its Tests prefix.
        static const bool registered = [] {
            Engine::Register<ReferenceHolder>("Tests.ReferenceHolder");
            return true;
        }();
        (void)registered;
        Write("Data/Wallet.yaml", R"(
assets:
  Coins:
    IntVariable: {isSavable: true, defaultValue: 100}
  Flag:
    BoolVariable: {}
  Speed:
    FloatVariable: {}
  Home:
    Vector3Variable: {_value: [1, 2, 3]}
)");
    }
    // The path must lead to an entity that carries a ReferenceHolder, because both pointers are
    // dereferenced at once.
    ReferenceHolder& HolderAt(const std::string& path) {
        return *Engine().ActiveScene().Find(path)->GetComponent<ReferenceHolder>();
    }
};

TEST_F(ReferenceTest, ReadsConstantsLinksAndFieldMapsAndWiresVariableOperations) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Spring
    components:
      - ReferenceHolder:
          interval: 0.5
          coins: $Data/Wallet/Coins
          flag: {UseConstant: false, ConstantValue: false}
          label: "$not a link"
          tint: [0, 1, 0]
          home: $Data/Wallet/Home
          target: ../Well
          onFire:
            - {target: $Data/Wallet/Coins, call: ApplyChange, with: 5}
            - {target: $Data/Wallet/Coins, call: ApplyChange}
            - {target: $Data/Wallet/Flag, call: Toggle}
            - {target: $Data/Wallet/Speed, call: Value, with: 2.5}
  - name: Well
    position: [4, 0, 2]
)");
    Start().LoadScene("Main");
    ReferenceHolder& holder = HolderAt("/Spring");
    // A plain value is read as a constant, while a $ path to a variable links it and turns
    // UseConstant off.
    EXPECT_TRUE(holder.interval.UseConstant);
    EXPECT_EQ(holder.interval.Value(), 0.5f);
    EXPECT_FALSE(holder.coins.UseConstant);
    EXPECT_EQ(holder.coins.Value(), 100);
    EXPECT_FALSE(holder.flag.Value()) << "no variable linked: the constant, whatever UseConstant says";
    // A string reference keeps text starting with $ as a constant when it does not lead to a
    // variable.
    EXPECT_EQ(holder.label.Value(), "$not a link");
    EXPECT_EQ(holder.tint.Value(), Color::Green);
    EXPECT_EQ(holder.home.Value(), Vector3(1, 2, 3));
    EXPECT_EQ(holder.target.Position(), Vector3(4, 0, 2));

    // Coins starts at its default of 100. The entry with its own argument adds 5, and the one
    // without passes on the event's 3, giving 108. Coins is savable, so the sum is stored as well.
    holder.onFire.Invoke(3);
    auto& assets = Engine().Assets();
    EXPECT_EQ(holder.coins.Value(), 108);
    EXPECT_EQ(Stored().GetInt("Coins"), 108);
    EXPECT_TRUE(assets.Load<GameCore::BoolVariable>("Data/Wallet/Flag").Value());
    // Value in the wiring names the variable's property, and the call assigns the given 2.5 to it.
    EXPECT_EQ(assets.Load<GameCore::FloatVariable>("Data/Wallet/Speed").Value(), 2.5f);
}

TEST_F(ReferenceTest, ReportsValuesThatFitNeitherForm) {
    // The text starts right after the opening bracket, without the blank first line other scenes
    // have, because the expected messages count lines: interval is on the fifth.
    Write("Scenes/Bad.yaml", R"(entities:
  - name: Spring
    components:
      - ReferenceHolder:
          interval: fast
          coins: $Data/Wallet/Nothing
          tint: {UseConstant: maybe}
)");
    std::vector<std::string> errors = Start().CheckScene("Bad");
    // Values that cannot be parsed come first, and the missing asset last although it stands
    // between them in the file. Links are looked up after the values have been read.
    std::vector<std::string> expected = {"Bad.yaml:5: expected a number, found 'fast'",
                                         "Bad.yaml:7: expected true or false, found 'maybe'",
                                         "Bad.yaml:6: no asset '$Data/Wallet/Nothing'"};
    // Has to stop the test on a mismatch, since the loop indexes errors by the size of expected.
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
}

TEST_F(ReferenceTest, ValueChoosesTheConstantOrTheLiveVariableAtEachUse) {
    Start();
    auto& coins = Load<GameCore::IntVariable>("Data/Wallet/Coins");
    coins.SetValue(10);
    GameCore::IntReference reference{1};
    reference.Variable = &coins;
    // Writes follow the same choice as reads: this one changes the constant from 1 to 2 and leaves
    // the linked variable at 10.
    reference.SetValue(2);
    EXPECT_EQ(coins.Value(), 10) << "the constant is in use while UseConstant is set";

    reference.UseConstant = false;
    std::vector<int> seen;
    coins.OnValueChanged.Add([&](int v) { seen.push_back(v); });
    // Integer arithmetic writes its result back through the reference: 10 + 5 is returned, stored
    // in coins and announced once.
    EXPECT_EQ(reference + 5, 15);
    EXPECT_EQ(coins.Value(), 15);
    EXPECT_EQ(seen, std::vector<int>{15});
    coins.SetValue(-7);
    // Division cuts towards zero, so -7 / 2 gives -3, and that is written to coins too.
    EXPECT_EQ(reference / 2, -3);
    // The exception comes before any write. Coins is still -3, which is why the increment below
    // arrives at -2.
    EXPECT_THROW(reference / 0, std::domain_error);
    reference.Increment();
    EXPECT_EQ(coins.Value(), -2);

    reference.Variable = nullptr;
    reference.SetValue(4);
    EXPECT_EQ(reference.Value(), 4) << "no variable: the constant, though UseConstant is off";
    EXPECT_EQ(coins.Value(), -2);

    GameCore::FloatReference speed{3};
    EXPECT_EQ(speed * 2.0f, 6.0f);
    EXPECT_EQ(speed.Value(), 3.0f) << "float arithmetic leaves the reference";
    GameCore::StringReference label{"al"};
    // Joining text writes back as integer arithmetic does, unlike the float product above.
    EXPECT_EQ(label + "paca", "alpaca");
    EXPECT_EQ(label.Value(), "alpaca");
    EXPECT_EQ(label + static_cast<const char*>(nullptr), "alpaca") << "a null text appends nothing";
    GameCore::ColorReference tint{Color::Red};
    tint.Parse("#0000FF");
    EXPECT_EQ(tint.Value(), Color::Blue);
    tint.Parse("not a colour");
    // Text that is not a colour replaces the value with clear instead of keeping the old blue.
    EXPECT_EQ(tint.Value(), Color::Clear);
}

TEST_F(ReferenceTest, WritesTheShortFormOnlyWhenItReadsBackTheSame) {
    Start();
    auto text = [](const GameCore::FloatReference& reference) {
        Engine::DataNode node;
        Engine::CodecFor<GameCore::FloatReference>().write(&reference, node);
        return node.ToYaml();
    };
    GameCore::FloatReference reference{0.5f};
    EXPECT_EQ(text(reference), "0.5\n");
    // The value is still 0.5 because no variable is linked, but a bare 0.5 would read back with
    // UseConstant on. The long form is needed to keep the flag.
    reference.UseConstant = false;
    EXPECT_NE(text(reference).find("UseConstant: false"), std::string::npos) << text(reference);
}

TEST_F(ReferenceTest, AuthoringRunsAVariableOperationAndWritesTheFileBack) {
    Write("Data/Wallet.yaml",
          "assets:\n  Coins:\n    IntVariable: {_value: 7, defaultValue: 3, ResetByDefault: true}\n");
    // Runs before Start, so the command works on the files without the fixture's engine. It
    // returns 0 on success. Coins is not savable in this file, so the 3 read afterwards comes from
    // the rewritten asset, not from stored settings.
    EXPECT_EQ(AlpacaGame::RunOperation(Resources(), "$Data/Wallet/Coins", "ResetDefault"), 0);
    Start();
    EXPECT_EQ(Load<GameCore::IntVariable>("Data/Wallet/Coins").Value(), 3);
}

}  // namespace
}  // namespace Tests
