/*
 * Tries the shipped list template with rows added while the scene runs: they stack from the top,
 * follow a drag, can be centred, and return when the list is too short to scroll. Build copies the
 * template to where the scene looks for it, loads the scene and clones the rows into the
 * template's content. Screen y points up, so the panel spans 100 to 500 and its top edge is at
 * 500.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Services/Scrolling/ScrollRectEnsureVisible.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

/// The shipped list template in a panel 600 x 400 units, filled with rows 100 high from code, as a
/// screen fills it from its data.
class ScrollListTemplateTest : public InterfaceTest {
protected:
    void Build(int rows) {
        // Read from the source tree, so a change to the shipped template shows up here. The macro
        // must be a string literal, since it is joined to the path beside it.
        std::ifstream shipped(ALPACA_SOURCE_DIR "/Resources/Templates/Interface/ScrollList.yaml");
        std::stringstream text;
        text << shipped.rdbuf();
        Write("Templates/Interface/ScrollList.yaml", text.str());
        StartScene(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Row
        active: false
        components: [{RectTransform: {}}, {Image: {}}, {LayoutElement: {preferredHeight: 100}}]
      - name: Panel
        components: [{RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 100], sizeDelta: [600, 400]}}]
        children:
          - {name: List, template: $Templates/Interface/ScrollList}
)");
        Engine::Entity& content = At("/Canvas/Panel/List/Viewport/Content");
        for (int i = 0; i < rows; ++i) {
            Engine::Entity& row = Engine().Instantiate(At("/Canvas/Row"), &content);
            // Row(i) finds a row by this name, so it has to be unique within the content.
            row.SetName("Row" + std::to_string(i));
            // The pattern row is inactive and its copies start out the same, so they must be
            // switched on to take part in the layout.
            row.SetActive(true);
        }
        // Gives the layout time to place the new rows before anything is measured.
        Frames(2);
    }
    Engine::ScrollRect& View() { return Get<Engine::ScrollRect>("/Canvas/Panel/List"); }
    Engine::RectTransform& Row(int i) {
        return Get<Engine::RectTransform>("/Canvas/Panel/List/Viewport/Content/Row" + std::to_string(i));
    }
};

TEST_F(ScrollListTemplateTest, RowsStackFromTheTopAndADragScrollsThem) {
    Build(10);
    // Both rects are copies taken before the drag, so first can serve as the starting point
    // afterwards.
    const Engine::Rect first = Row(0).ScreenRect(), second = Row(1).ScreenRect();
    EXPECT_FLOAT_EQ(first.height, 100);
    EXPECT_FLOAT_EQ(first.y - second.y, 116) << "a row and the spacing";
    EXPECT_FLOAT_EQ(first.y + first.height, 500 - 8) << "the padding under the list's top edge";
    EXPECT_FLOAT_EQ(View().VerticalNormalizedPosition(), 1);

    Drag({400, 200}, {400, 500});
    Frames(30);
    EXPECT_LT(View().VerticalNormalizedPosition(), 0.9f);
    EXPECT_GT(Row(0).ScreenRect().y, first.y);
}

TEST_F(ScrollListTemplateTest, ARowIsBroughtToTheMiddleAndAShortListStaysPut) {
    Build(10);
    Get<GameCore::ScrollRectEnsureVisible>("/Canvas/Panel/List").CenterOnItem(&Row(5));
    Frames(1);
    // 300 is the middle of the panel's 100 to 500. The centre of Row5 lies 8 + 5 * 116 + 50 = 638
    // down, so it is reached by scrolling 438, away from both ends.
    EXPECT_NEAR(Row(5).ScreenRect().Center().y, 300, 1);

    // Two rows take 8 + 100 + 16 + 100 = 224 of the 400 units, so there is nothing to scroll and
    // the pull can only be undone.
    Build(2);
    Drag({400, 200}, {400, 500});
    Frames(60);
    EXPECT_NEAR(Row(0).ScreenRect().y + 100, 492, 0.5f) << "pulled, it springs back to the top";
}

}  // namespace
}  // namespace Tests
