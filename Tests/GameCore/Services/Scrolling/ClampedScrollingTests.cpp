/*
 * Checks the sizes and places worked out by the clamped row and column layouts, using small list
 * types defined here that supply the item count and the items. Build registers those types, loads
 * a scene, calls Initialize and returns the finished list. The tests then compare the content and
 * the item centres with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Services/Scrolling/AClampedScrolling.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

/// A clamped list whose items are copies of its template, made when asked.
template <class Kind>
class CopyList : public Kind {
public:
    // Listing count here lets the scene text set it, and naming the base brings in inherited
    // settings such as TemplateRect and panOffset.
    static void Describe(Engine::Type<CopyList>& type) {
        type.template Base<Kind>().Field("count", &CopyList::count);
    }
    int panCount() override { return count; }
    // The copy is made as a child of the content, so its local position is measured within the
    // content. The index is not needed because the copies are all alike.
    Engine::RectTransform* GetTemplateInstance(int /*i*/) override {
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(this->TemplateRect->GetEntity(),
                                                                      &this->contentRect()->GetEntity());
        return copy.template GetComponent<Engine::RectTransform>();
    }
    int count = 0;
};
using RowList = CopyList<GameCore::HorizontalClampedScrolling<int>>;
using ColumnList = CopyList<GameCore::VerticalClampedScrolling<int>>;

void RegisterLists() {
    // A static local is initialised once per process, so many tests can call this while the types
    // are registered a single time, base types ahead of those built on them.
    static const bool done = [] {
        Engine::Register<GameCore::AClampedScrolling<int>>("Tests.AClampedScrolling<Int>");
        Engine::Register<GameCore::HorizontalClampedScrolling<int>>("Tests.HorizontalClampedScrolling<Int>");
        Engine::Register<GameCore::VerticalClampedScrolling<int>>("Tests.VerticalClampedScrolling<Int>");
        Engine::Register<RowList>("Tests.RowList");
        Engine::Register<ColumnList>("Tests.ColumnList");
        return true;
    }();
    (void)done;
}

class ClampedScrollingTest : public InterfaceTest {
protected:
    template <class List>
    List& Build(const std::string& list) {
        // Has to come before the scene is loaded, because the scene names the list types
        // registered here.
        RegisterLists();
        StartScene(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - {name: Item, components: [{RectTransform: {sizeDelta: [100, 50]}}]}
      - name: View
        components:
          - RectTransform: {sizeDelta: [400, 300]}
          - ScrollRect: {content: Content}
          - )" + list +
                   R"(
        children:
          - {name: Content, components: [{RectTransform: {}}]}
)");
        List& built = Get<List>("/Canvas/View");
        // Called by hand before the list is handed out, so the tests measure a finished layout.
        built.Initialize();
        return built;
    }
    Engine::RectTransform& Content() { return Get<Engine::RectTransform>("/Canvas/View/Content"); }
    /// The item's centre, from the content's left and top edges.
    Engine::Vector2 FromEdges(Engine::RectTransform& item) {
        const Engine::Vector3 at = item.GetTransform().LocalPosition();
        // The rect is in the content's own space with y pointing up, so its top edge is y plus
        // height and the result does not depend on the pivot. With a left edge at -170, an item at
        // -110 is 60 from it.
        const Engine::Rect content = Content().GetRect();
        return {at.x - content.x, content.y + content.height - at.y};
    }
};

// Three items of 100 with two gaps of 10 make 320; bounds add a gap at both ends and make 340. The
// first centre is then at 10 + 50 = 60 instead of 50, and the content sits at (400 + 340) / 2 =
// 370 instead of 360.
TEST_F(ClampedScrollingTest, ARowKeepsAGapAtItsEndsOnlyWhenAskedAndStepsRight) {
    for (bool bounds : {true, false}) {
        SCOPED_TRACE(bounds);
        const std::string settings = std::string("considerBounds: ") + (bounds ? "true" : "false");
        auto& list = Build<RowList>("Tests.RowList: {TemplateRect: ../Item, panOffset: 10, count: 3, " +
                                    settings + "}");
        EXPECT_EQ(Content().SizeDelta(), Engine::Vector2(bounds ? 340 : 320, 50));
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, (400 + Content().SizeDelta().x) * 0.5f);
        ASSERT_EQ(list.Items().size(), 3u);
        EXPECT_FLOAT_EQ(FromEdges(*list.Items()[0]).x, bounds ? 60 : 50);
        for (int i = 1; i < 3; ++i)
            EXPECT_FLOAT_EQ(FromEdges(*list.Items()[i]).x - FromEdges(*list.Items()[i - 1]).x, 110);
    }
}

TEST_F(ClampedScrollingTest, AColumnStartsBelowTheTopEdgeAndStepsDown) {
    // considerBounds is left at its default, which keeps the end gaps: 3 * 50 + 4 * 10 = 190. The
    // first centre is 10 + 25 = 35 below the top, and a step is 50 + 10 = 60.
    auto& list = Build<ColumnList>("Tests.ColumnList: {TemplateRect: ../Item, panOffset: 10, count: 3}");
    EXPECT_EQ(Content().SizeDelta(), Engine::Vector2(100, 190));
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, (300 - 190) * 0.5f);
    EXPECT_FLOAT_EQ(FromEdges(*list.Items()[0]).y, 35);
    EXPECT_FLOAT_EQ(FromEdges(*list.Items()[2]).y - FromEdges(*list.Items()[1]).y, 60);
}

// Counting one gap fewer than items would give 0 * 100 - 1 * 10 = -10 for no items, so the width
// has to stop at 0.
TEST_F(ClampedScrollingTest, AnEmptyListWithoutBoundsHasNoGapsRatherThanANegativeSize) {
    auto& list = Build<RowList>(
        "Tests.RowList: {TemplateRect: ../Item, panOffset: 10, count: 0, considerBounds: false}");
    EXPECT_EQ(Content().SizeDelta(), Engine::Vector2(0, 50));
    EXPECT_TRUE(list.Items().empty());
}

}  // namespace
}  // namespace Tests
