/*
 * Checks runtime sets of numbers: adding and removing with announcements, changes made while a
 * loop is running, random picks and queries. The fixture loads Prices with 5, 3 and 9 and connects
 * its add and remove events to two counters, so a test can tell a change that was announced from
 * one that was not. Much depends on the kind of loop: one puts removals off until it ends, the
 * other carries them out at once.
 */
#include <gtest/gtest.h>

#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using GameCore::IntRuntimeSet;

class RuntimeSetTest : public EngineTest {
protected:
    RuntimeSetTest() {
        RegisterProbeTypes();
        Write("Data/Counters.yaml", R"(
assets:
  Added: {Counter: {}}
  Removed: {Counter: {}}
)");
        Write("Data/Sets.yaml", R"(
assets:
  Prices:
    IntRuntimeSet:
      items: [5, 3, 9]
      onAddComplete: [{target: $Data/Counters/Added, call: Increment}]
      onRemoveComplete: [{target: $Data/Counters/Removed, call: Increment}]
  Weights:
    FloatRuntimeSet: {}
)");
        // The Add wire has no `with`, so it passes on the Probe's own value, the count of 7.
        // Remove always gets 5.
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Shop
    components:
      - Probe:
          count: 7
          onFire:
            - {target: $Data/Sets/Prices, call: Add}
            - {target: $Data/Sets/Prices, call: Remove, with: 5}
)");
        Start().LoadScene("Main");
        prices = &Engine().Assets().Load<IntRuntimeSet>("Data/Sets/Prices");
    }
    int Added() { return Engine().Assets().Load<Counter>("Data/Counters/Added").value; }
    int Removed() { return Engine().Assets().Load<Counter>("Data/Counters/Removed").value; }
    std::vector<int> Items() { return prices->ToArray(); }

    IntRuntimeSet* prices = nullptr;
};

// Items from data are not announced. Firing the Probe turns 5, 3, 9 into 5, 3, 9, 7 and then 3, 9,
// 7, with one announcement of each kind.
TEST_F(RuntimeSetTest, LoadsAuthoredItemsAndAnnouncesChanges) {
    EXPECT_EQ(Items(), (std::vector<int>{5, 3, 9}));
    EXPECT_EQ((*prices)[2], 9);
    EXPECT_THROW((*prices)[3], std::out_of_range);
    EXPECT_EQ(prices->separators, "\n\t\r,.:;");
    EXPECT_EQ(Engine().Assets().Load<GameCore::FloatRuntimeSet>("Data/Sets/Weights").separators, "\n\t,.:;");

    prices->Add(3);
    EXPECT_EQ(Added(), 0) << "an item already present is not added again";
    Engine().ActiveScene().Find("/Shop")->GetComponent<Probe>()->Fire();
    EXPECT_EQ(Items(), (std::vector<int>{3, 9, 7})) << "reached by wiring";
    EXPECT_EQ(Added(), 1);
    EXPECT_EQ(Removed(), 1);
    // 42 is not in the set, so there is no removal to announce.
    prices->Remove(42);
    EXPECT_EQ(Removed(), 1);
}

// Removals asked for inside ForEach are queued, which keeps the count at 3 in every round. They
// are carried out after the loop; the second request for an item then finds it gone, giving three
// announcements for six requests.
TEST_F(RuntimeSetTest, RemovalsDuringAnIterationWaitForItsEnd) {
    std::vector<int> visited;
    int nestedVisits = 0;
    prices->ForEach([&](int item) {
        visited.push_back(item);
        prices->Remove(item);
        prices->Remove(item);
        prices->ForEach([&](int) { ++nestedVisits; });
        EXPECT_EQ(prices->Count(), 3) << "the list holds still during the loop";
    });
    EXPECT_EQ(visited, (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(nestedVisits, 0) << "a nested ForEach does nothing";
    EXPECT_TRUE(prices->IsEmpty());
    EXPECT_EQ(Removed(), 3) << "an item queued twice is announced once";
}

// Forr runs from the last index to the first. Removing 3 at index 1 moves only the 9 behind it,
// which has been visited already, so 5 at index 0 still gets its turn.
TEST_F(RuntimeSetTest, BackwardLoopRemovesAtOnce) {
    std::vector<int> visited;
    prices->Forr([&](int item) {
        visited.push_back(item);
        if (item == 3) prices->Remove(item);
    });
    EXPECT_EQ(visited, (std::vector<int>{9, 3, 5}));
    EXPECT_EQ(Items(), (std::vector<int>{5, 9}));
}

// The throw comes at the second item, with 5 and 3 queued and 9 not yet visited, so 9 is what
// remains.
TEST_F(RuntimeSetTest, AThrowingActionLeavesTheSetWorking) {
    EXPECT_THROW(prices->ForEach([&](int item) {
        prices->Remove(item);
        if (item == 3) throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(Items(), (std::vector<int>{9})) << "the removals queued before the throw still happen";
    EXPECT_THROW(prices->Find([](int) -> bool { throw std::runtime_error("bad match"); }),
                 std::runtime_error);
    // Both changes must take effect immediately; if the set still believed it was inside a loop,
    // the 9 would only be queued.
    prices->Remove(9);
    prices->Add(1);
    EXPECT_EQ(Items(), (std::vector<int>{1}));
    int visits = 0;
    // A visit here proves that the loop state was reset, because a ForEach inside another one does
    // nothing.
    prices->ForEach([&](int) { ++visits; });
    EXPECT_EQ(visits, 1);
}

TEST_F(RuntimeSetTest, ClearAnnouncesEveryItemAndTheSetWorksAfterwards) {
    // Picks once before clearing, so that the random picker has already worked with the old items.
    // After Clear it must offer only the new ones.
    int bagPick = prices->GetRandomUnique();
    EXPECT_TRUE(prices->Contains(bagPick));
    prices->Clear();
    EXPECT_EQ(Removed(), 3);
    EXPECT_EQ(prices->Count(), 0);
    // An empty set gives null here, not an empty list.
    EXPECT_EQ(prices->ToList(), nullptr);
    prices->Add(11);
    prices->Add(12);
    ASSERT_NE(prices->ToList(), nullptr);
    int last = prices->GetRandomUnique();
    // No pick may equal the one before it. With just 11 and 12 in the set, the picks have to
    // alternate.
    for (int i = 0; i < 10; ++i) {
        int next = prices->GetRandomUnique();
        EXPECT_TRUE(next == 11 || next == 12);
        EXPECT_NE(next, last);
        last = next;
    }
}

// A search without a match returns 0, which cannot be told from a found 0. TrueForAll fails on the
// 3, as it is not greater than 3.
TEST_F(RuntimeSetTest, QueriesAndPicks) {
    EXPECT_EQ(prices->Find([](int n) { return n > 4; }), 5);
    EXPECT_EQ(prices->Find([](int n) { return n > 40; }), 0);
    EXPECT_EQ(prices->FindAll([](int n) { return n > 4; }), (std::vector<int>{5, 9}));
    EXPECT_EQ(prices->Select<int>([](int n) { return n * 2; }), (std::vector<int>{10, 6, 18}));
    EXPECT_TRUE(prices->Exists([](int n) { return n == 9; }));
    EXPECT_FALSE(prices->TrueForAll([](int n) { return n > 3; }));
    EXPECT_EQ(prices->Last(), 9);
    // Replaces the whole content without announcing anything, and keeps the repeated 1 that Add
    // would have refused.
    prices->CopyFrom({1, 1, 2});
    EXPECT_EQ(Items(), (std::vector<int>{1, 1, 2})) << "no duplicate check";
    EXPECT_EQ(Added(), 0);
    prices->Clear();
    // With nothing in the set, picking and asking for the last item throw, where Find would return
    // a default.
    EXPECT_THROW(prices->GetRandom(), std::out_of_range);
    EXPECT_THROW(prices->Last(), std::out_of_range);
}

}  // namespace
}  // namespace Tests
