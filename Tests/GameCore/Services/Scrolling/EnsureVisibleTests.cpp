/*
 * Checks that ScrollRectEnsureVisible scrolls a view until a chosen item is in its middle, and how
 * it behaves at the ends or with nothing to scroll. Center asks for an item and steps a frame,
 * after which Position reads the normalized place. Vertically 1 is the top and 0 the bottom, and
 * the long column has 1000 - 300 = 700 units of travel between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Services/Scrolling/ScrollRectEnsureVisible.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

/// A view 400 x 300 onto a column 1000 high of ten items 100 high, and one whose content is no
/// higher than the view.
std::string ViewScene(const std::string& movement) {
    auto view = [&](const std::string& name, int x, int height) {
        // These lines carry their own indentation, which must stay deeper than the "children:"
        // line they are pasted under, or the items would not belong to Content.
        std::string items;
        // Anchor and pivot are both at the top, so item i begins 100 * i below the content's top
        // edge: Item5 covers 500 to 600. The short column gets the same ten items, so its later
        // ones lie beyond its end.
        for (int i = 0; i < 10; ++i)
            items += "                  - {name: Item" + std::to_string(i) +
                     ", components: [{RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], "
                     "anchoredPosition: [0, " +
                     std::to_string(-100 * i) + "], sizeDelta: [0, 100]}}]}\n";
        return "      - name: " + name + R"(
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [)" +
               std::to_string(x) + R"(, 0], sizeDelta: [400, 300]}
          - ScrollRect: {content: Viewport/Content, viewport: Viewport, horizontal: false, movementType: )" +
               movement + R"(}
          - ScrollRectEnsureVisible: {}
        children:
          - name: Viewport
            components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}, {Mask: {}}]
            children:
              - name: Content
                components: [{RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0, 1], sizeDelta: [0, )" +
               std::to_string(height) + R"(]}}]
                children:
)" + items;
    };
    // Short starts at x = 600, clear of Long, which ends at 400.
    return "entities:\n  - name: Canvas\n    components: [{Canvas: {}}]\n    children:\n" +
           view("Long", 0, 1000) + view("Short", 600, 300);
}

class EnsureVisibleTest : public InterfaceTest {
protected:
    void Center(const std::string& view, int item) {
        Get<GameCore::ScrollRectEnsureVisible>("/Canvas/" + view)
            .CenterOnItem(&Get<Engine::RectTransform>("/Canvas/" + view + "/Viewport/Content/Item" +
                                                      std::to_string(item)));
        Frames(1);
    }
    Engine::Vector2 Position(const std::string& view) {
        return Get<Engine::ScrollRect>("/Canvas/" + view).NormalizedPosition();
    }
};

TEST_F(EnsureVisibleTest, AnItemIsBroughtToTheMiddleAndOneInTheMiddleStaysThere) {
    StartScene(ViewScene("Clamped"));
    EXPECT_FLOAT_EQ(Position("Long").y, 1);
    Center("Long", 5);
    // The centre of Item5 is 550 down and half the view is 150, so the content scrolls by 400 of
    // its 700 units, giving about 0.43.
    EXPECT_NEAR(Position("Long").y, 1 - 400.0f / 700.0f, 1e-4f);
    // Asking again must add nothing, which would fail if the shift were not measured from where
    // the item is now.
    Center("Long", 5);
    EXPECT_NEAR(Position("Long").y, 1 - 400.0f / 700.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Position("Long").x, 0)
        << "a view that scrolls only vertically keeps its horizontal place";
}

TEST_F(EnsureVisibleTest, ARestrictedViewStopsAtItsEndsAndAnUnrestrictedOneGoesOn) {
    StartScene(ViewScene("Clamped"));
    // Centring Item0 would need a scroll of 50 - 150 = -100, past the top, so the clamped view
    // stops at 1. Item9 would need 950 - 150 = 800, more than 700, and stops at 0.
    Center("Long", 0);
    EXPECT_FLOAT_EQ(Position("Long").y, 1);
    Center("Long", 9);
    EXPECT_FLOAT_EQ(Position("Long").y, 0);

    StartScene(ViewScene("Unrestricted"));
    Center("Long", 0);
    // Without limits the same -100 is kept, which puts the position near 1 + 100 / 700 = 1.14.
    EXPECT_GT(Position("Long").y, 1);
}

TEST_F(EnsureVisibleTest, AContentNoLargerThanItsViewLeavesThePositionFinite) {
    StartScene(ViewScene("Unrestricted"));
    // Content and view are both 300 high, so the travel is 0 and dividing by it would give no
    // finite number. The unrestricted movement matters, as no clamp can hide such a value.
    Center("Short", 9);
    EXPECT_TRUE(std::isfinite(Position("Short").x));
    EXPECT_TRUE(std::isfinite(Position("Short").y));
    EXPECT_TRUE(
        std::isfinite(Get<Engine::RectTransform>("/Canvas/Short/Viewport/Content").AnchoredPosition().y));
}

}  // namespace
}  // namespace Tests
