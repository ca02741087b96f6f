/*
 * Checks the order in which RandomStack hands out items: in passes over its source, without two
 * equal items in a row where the source permits it. A bag can own its items or follow a shared
 * vector, which it reads again at a refill. The last test restarts the engine with chosen seeds to
 * show that draws and shuffles can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using GameCore::RandomStack;

class RandomStackTest : public EngineTest {
protected:
    RandomStackTest() { Start(); }

    // Draws through the caller's bag, so a later call continues the pass where this one stopped.
    template <class T>
    static std::vector<T> Draw(RandomStack<T>& bag, int count) {
        std::vector<T> drawn;
        for (int i = 0; i < count; ++i)
            drawn.push_back(bag.Get());
        return drawn;
    }
};

TEST_F(RandomStackTest, EachPassHandsOutEveryItemOnceAndNeverRepeats) {
    RandomStack<int> bag(std::vector<int>{0, 1, 2});
    std::vector<int> drawn = Draw(bag, 300);
    EXPECT_NE(drawn[0], 0) << "the empty value 0 cannot come first";
    // As 0 is ruled out for the first draw, the first pass must bring it second or third.
    EXPECT_TRUE(drawn[1] == 0 || drawn[2] == 0);
    // The 300 draws make 100 passes of three, and a set of size 3 means that no item came twice
    // within a pass.
    for (size_t pass = 0; pass < drawn.size(); pass += 3) {
        std::set<int> seen(drawn.begin() + pass, drawn.begin() + pass + 3);
        EXPECT_EQ(seen.size(), 3u) << "pass at " << pass;
    }
    // Also compares the last item of one pass with the first of the next, where a repeat would be
    // easiest to miss.
    for (size_t i = 1; i < drawn.size(); ++i)
        ASSERT_NE(drawn[i], drawn[i - 1]) << "at " << i;
}

TEST_F(RandomStackTest, SmallSources) {
    RandomStack<int> single(std::vector<int>{0});
    // With a single item the rule against repeats has to give way, and the bag returns it again.
    EXPECT_EQ(Draw(single, 3), (std::vector<int>{0, 0, 0}));
    RandomStack<int> pair(std::vector<int>{4, 5});
    std::vector<int> drawn = Draw(pair, 20);
    // With two items, avoiding repeats forces strict alternation, so an item equals the one two
    // draws earlier.
    for (size_t i = 2; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], drawn[i - 2]);
    RandomStack<int> empty(std::vector<int>{});
    // An empty source is accepted by the constructor, and the error comes with the first Get.
    EXPECT_THROW(empty.Get(), std::logic_error);
}

TEST_F(RandomStackTest, EqualItemsNeverTrapTheDraw) {
    // A full pass without repeats can only be A, B, A, and another such pass would put two A next
    // to each other. Avoiding repeats therefore takes precedence over handing out all three items
    // in each pass.
    RandomStack<std::string> bag(std::vector<std::string>{"A", "A", "B"});
    std::vector<std::string> drawn = Draw(bag, 200);
    for (size_t i = 1; i < drawn.size(); ++i)
        ASSERT_NE(drawn[i], drawn[i - 1]) << "at " << i;
    RandomStack<std::string> same(std::vector<std::string>{"A", "A"});
    // When all items are equal there is no alternative to repeating, and the draw must still end.
    EXPECT_EQ(Draw(same, 4), std::vector<std::string>(4, "A"));
}

TEST_F(RandomStackTest, FollowsTheSharedSourceAtTheNextRefill) {
    // The test keeps its own pointer to the vector, so it can grow the source while the bag is in
    // use.
    auto source = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    RandomStack<int> bag(source);
    bag.Get();
    source->push_back(3);
    bag.Get();  // the first pass ends without the new item
    std::vector<int> next = Draw(bag, 3);
    // Compared as sets, since the order within the pass is random.
    EXPECT_EQ(std::set<int>(next.begin(), next.end()), (std::set<int>{1, 2, 3}));
}

TEST_F(RandomStackTest, SameSeedSameSequenceAcrossRuns) {
    auto run = [this](uint64_t seed) {
        // Restarts the engine with the given seed, which must come before the draws that depend on
        // it.
        Start(false, seed);
        // This bag comes from Tools and is not created here, so its state could carry over from
        // one run to the next.
        std::vector<Engine::Color> colors = Draw(GameCore::Tools::Colors(), 12);
        RandomStack<int> bag(std::vector<int>{1, 2, 3, 4, 5});
        std::vector<int> numbers = Draw(bag, 12);
        std::vector<int> shuffled = GameCore::Tools::ShuffleObjects(std::vector<int>{1, 2, 3, 4, 5, 6});
        return std::make_tuple(colors, numbers, shuffled);
    };
    auto first = run(7);
    EXPECT_EQ(first, run(7)) << "the colour bag starts afresh with each run";
    EXPECT_NE(first, run(8));
    std::vector<int> shuffled = std::get<2>(first);
    // Sorting takes away the order and shows that the shuffle neither lost nor doubled an item.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace Tests
