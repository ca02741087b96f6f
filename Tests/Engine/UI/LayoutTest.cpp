/*
 * Checks the grid, vertical and horizontal layout groups by the screen rectangles they give five
 * equal children. Each test builds its scene with panelWith, loads it and reads the results
 * through Child. The window is the default 1920 x 1080, so canvas units equal pixels, and y grows
 * upward: rows further down have smaller y.
 */
#include <gtest/gtest.h>

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

using Engine::Rect;

/// A 1000 x 600 panel at the window's lower left holding `group` and five 100 x 50 children.
std::string panelWith(const std::string& group, const std::string& extra = "") {
    // `group` lands right after the list dash, so it is a single component on one line. `extra`
    // has to bring its own line break, indentation and dash to add another component.
    std::string yaml = R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Panel
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [1000, 600]}
          - )" + group +
                       extra + R"(
        children:
)";
    for (int i = 0; i < 5; ++i)
        yaml += "          - name: C" + std::to_string(i) +
                "\n            components:\n              - RectTransform: {sizeDelta: [100, 50]}\n";
    return yaml;
}

class LayoutTest : public InterfaceTest {
protected:
    Rect Child(int i) {
        return Get<Engine::RectTransform>("/Canvas/Panel/C" + std::to_string(i)).ScreenRect();
    }
};

TEST_F(LayoutTest, AGridFillsRowsOfAFixedColumnCountFromItsStartCorner) {
    StartScene(
        panelWith("GridLayoutGroup: {cellSize: [80, 40], spacing: [10, 5], padding: [20, 0, 30, 0], "
                  "constraint: FixedColumnCount, "
                  "constraintCount: 2}"));
    // From the top left, two a row: the third child starts the second row.
    EXPECT_EQ(Child(0), (Rect{20, 600 - 30 - 40, 80, 40}));
    // Padding reads left, right, top, bottom. Columns step by 80 + 10 = 90, so the second starts
    // at 20 + 90 = 110; rows step down by 40 + 5 = 45.
    EXPECT_EQ(Child(1), (Rect{110, 530, 80, 40}));
    EXPECT_EQ(Child(2), (Rect{20, 530 - 45, 80, 40}));
    EXPECT_EQ(Child(4), (Rect{20, 530 - 90, 80, 40}));
    // Five children at two a row need three rows, the last half empty.
    EXPECT_EQ(Get<Engine::GridLayoutGroup>("/Canvas/Panel").Cells(5), glm::ivec2(2, 3));

    At("/Canvas/Panel/C1").SetActive(false);
    // The cells are dealt out again by the layout step of a frame, so the change shows only after
    // one has run.
    Frames(1);
    EXPECT_EQ(Child(2), (Rect{110, 530, 80, 40})) << "an inactive child takes no cell";
}

TEST_F(LayoutTest, AVerticalGroupSpacesRowsAndAlignsChildren) {
    StartScene(
        panelWith("VerticalLayoutGroup: {spacing: 10, padding: [0, 0, 20, 0], childAlignment: UpperCenter, "
                  "childControlWidth: false, "
                  "childControlHeight: false, childForceExpandWidth: false, childForceExpandHeight: false}"));
    // Centred across, a child starts at (1000 - 100) / 2 = 450. Each row lies 50 + 10 = 60 below
    // the one before.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Child(i), (Rect{450, 600 - 20 - 50 - 60.0f * static_cast<float>(i), 100, 50}))
            << "row " << i;

    Engine::VerticalLayoutGroup& group = Get<Engine::VerticalLayoutGroup>("/Canvas/Panel");
    group.SetChildAlignment(Engine::TextAlign::LowerRight);
    Frames(1);
    // The five rows and four gaps take 290 of the 580 left below the padding.
    EXPECT_EQ(Child(4), (Rect{900, 0, 100, 50}));
    // With the last row on the floor, the first stands four steps of 60 above it, at 240.
    EXPECT_EQ(Child(0), (Rect{900, 240, 100, 50}));
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheWidthAndAFitterSizesToTheContent) {
    StartScene(panelWith("HorizontalLayoutGroup: {spacing: 25, padding: [10, 10, 10, 10]}"));
    // Controlling and expanding: five equal shares of 1000 - 20 - 4 x 25 = 880, full height.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Child(i), (Rect{10 + 201.0f * static_cast<float>(i), 10, 176, 580})) << "column " << i;

    // The running engine is stopped first because StartScene starts one again.
    Stop();
    StartScene(panelWith(
        "HorizontalLayoutGroup: {spacing: 25, padding: [10, 10, 10, 10], childControlWidth: false, "
        "childControlHeight: false, childForceExpandWidth: false, childForceExpandHeight: false}",
        "\n          - ContentSizeFitter: {horizontalFit: PreferredSize, verticalFit: PreferredSize}"));
    const Rect panel = Get<Engine::RectTransform>("/Canvas/Panel").ScreenRect();
    // The fitter replaces the 1000 x 600 size by the content's: 620 across, and 10 + 50 + 10 = 70
    // high. The panel's pivot is its lower left, so that corner stays at the origin.
    EXPECT_EQ(panel.Size(), glm::vec2(10 + 5 * 100 + 4 * 25 + 10, 70));
    // Children keep their own width here and step by 100 + 25 = 125, so the third starts two steps
    // after the padding.
    EXPECT_EQ(Child(2), (Rect{10 + 250, 10, 100, 50}));
}

}  // namespace
}  // namespace Tests
