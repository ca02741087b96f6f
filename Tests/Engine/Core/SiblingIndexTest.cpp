/*
 * Moves entities among their siblings, under a parent and among the scene's roots, and compares
 * the resulting order.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class SiblingIndexTest : public EngineTest {
protected:
    SiblingIndexTest() {
        Write("Scenes/Main.yaml", R"(entities:
  - {name: Row, children: [{name: A}, {name: B}, {name: C}, {name: D}]}
  - {name: X}
  - {name: Y}
)");
        Start().LoadScene("Main");
    }
    // Joins the children's one-letter names, so an order reads as a word such as "BCAD".
    std::string Order(const Engine::Entity& parent) {
        std::string names;
        for (const auto& child : parent.Children())
            names += child->Name();
        return names;
    }
};

TEST_F(SiblingIndexTest, MovesAChildForwardOrBackAndClampsAtTheEnds) {
    Engine::Entity& row = *Engine().ActiveScene().Find("/Row");
    struct Case {
        const char* name;
        int index;
        const char* order;
    };
    // Each case starts from the order the last one left. The index counts after the child is taken
    // out: A leaves BCD and goes in at 2, giving BCAD. 99 and -5 end up last and first, and the
    // final case moves C to where it already is.
    for (const Case& c : {Case{"A", 2, "BCAD"}, Case{"D", 0, "DBCA"}, Case{"B", 99, "DCAB"},
                          Case{"A", -5, "ADCB"}, Case{"C", 2, "ADCB"}}) {
        Engine::Entity& child = *row.Find(c.name);
        child.SetSiblingIndex(c.index);
        EXPECT_EQ(Order(row), c.order) << c.name << " to " << c.index;
    }
    EXPECT_EQ(row.Find("C")->SiblingIndex(), 2);

    Engine::Entity& y = *Engine().ActiveScene().Find("/Y");
    // Row is 0 and X is 1.
    EXPECT_EQ(y.SiblingIndex(), 2) << "among the scene's roots";
    y.SetSiblingIndex(0);
    EXPECT_EQ(Engine().ActiveScene().Roots().front().get(), &y);
}

}  // namespace
}  // namespace Tests
