/*
 * Checks how the And and Or resolvers fold a list of elements into one result. The scene has one
 * element that answers true and one that answers false, and a test spells its list as a string of
 * letters that Elements() turns into references. Resolve() stores the result in the resolver
 * asset, and Result() reads it back.
 */
#include <gtest/gtest.h>

#include "Tests/GameCore/Services/Conditions/ConditionProbe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class LogicResoverTest : public EngineTest {
protected:
    LogicResoverTest() {
        RegisterConditionProbeTypes();
        Write("Data/Logic.yaml", "assets:\n  And:\n    AndLogic: {}\n  Or:\n    OrLogic: {}\n");
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Yes
    components: [{Answer: {value: true}}]
  - name: No
    components: [{Answer: {}}]
)");
        Start().LoadScene("Main");
    }

    /// Elements spelled as "TFT"; '-' is an element that is gone.
    std::vector<Engine::Ref<GameCore::ILogicElement>> Elements(std::string_view spelled) {
        std::vector<Engine::Ref<GameCore::ILogicElement>> elements;
        for (char c : spelled) {
            if (c == '-') {
                // An empty reference throws DeadReference when read, which shows how far a
                // resolver went.
                elements.emplace_back();
            } else {
                elements.emplace_back(
                    Engine().ActiveScene().Find(c == 'T' ? "/Yes" : "/No")->GetComponent<Answer>());
            }
        }
        return elements;
    }
    GameCore::LogicResover& Logic(const std::string& name) {
        return Engine().Assets().Load<GameCore::LogicResover>("Data/Logic/" + name);
    }
    bool Resolve(const std::string& name, std::string_view spelled) {
        // The result is kept in the asset, so both Logic() calls have to return the same object.
        Logic(name).Resolve(Elements(spelled));
        return Logic(name).Result();
    }
};

TEST_F(LogicResoverTest, FoldsEveryElementInOrder) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"And", "T", true}, {"And", "F", false}, {"And", "TTT", true}, {"And", "TFT", false},
        {"Or", "F", false}, {"Or", "FTF", true}, {"Or", "FFF", false}, {"Or", "TFF", true},
    };
    for (const auto& [logic, spelled, expected] : cases)
        EXPECT_EQ(Resolve(logic, spelled), expected) << logic << " " << spelled;
}

TEST_F(LogicResoverTest, ReadsOnPastASettledResult) {
    // False already settles And, and true settles Or, but the second element is read all the same
    // and throws.
    EXPECT_THROW(Resolve("And", "F-"), Engine::DeadReference);
    EXPECT_THROW(Resolve("Or", "T-"), Engine::DeadReference);
}

TEST_F(LogicResoverTest, NeedsAnElementToSeedTheResult) {
    EXPECT_TRUE(Resolve("Or", "T"));
    // The first element seeds the result, so an empty list is refused. The true from the call
    // above is still there afterwards.
    EXPECT_THROW(Logic("Or").Resolve({}), std::invalid_argument);
    EXPECT_TRUE(Logic("Or").Result()) << "a refused call keeps the last result";
}

}  // namespace
}  // namespace Tests
