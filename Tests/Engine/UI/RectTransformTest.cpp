/*
 * Checks how anchors, pivot, size and position become a rectangle in window pixels, and how that
 * holds up when the window or the parent changes. Most tests load the panel scene below and work
 * on its item, changing it through setters, through its transform or through the window size.
 * Changes made by setters are read back at once; after a new window size a frame runs first.
 * Coordinates start at the lower left with y upward.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

using Engine::Rect;
using Engine::RectTransform;

// With stretched anchors sizeDelta is added to the parent's size: 1920 - 200 = 1720 by 1080 - 100
// = 980. The item is anchored to a single corner, so its sizeDelta is its size.
const char* panelScene = R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Panel
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-200, -100]}
        children:
          - name: Item
            components:
              - RectTransform: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [10, -20], sizeDelta: [300, 50]}
)";

class RectTransformTest : public InterfaceTest {};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleInWindowPixels) {
    StartScene(panelScene);
    // The panel stretches over the canvas less 100 px on each side and 50 above and below.
    EXPECT_EQ(Get<RectTransform>("/Canvas/Panel").ScreenRect(), (Rect{100, 50, 1720, 980}));
    // The item hangs from the panel's top left corner by its own top left.
    EXPECT_EQ(Get<RectTransform>("/Canvas/Panel/Item").ScreenRect(), (Rect{110, 1030 - 20 - 50, 300, 50}));

    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // in the 1720 x 980 panel, from its lower left
    };
    // Second row: the pivot, the lower right corner, sits 5 inside the panel's right edge, so the
    // left edge is 1720 - 5 - 100 = 1615. Last row: anchors at a quarter and three quarters give
    // 0.25 x 1720 = 430 and a width of 860.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {810, 470, 100, 40}},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 40}, {1615, 5, 100, 40}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 60}, {10, 0, 1700, 60}},
        {{0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {430, 245, 860, 490}},
    };
    RectTransform& item = Get<RectTransform>("/Canvas/Panel/Item");
    // Every case sets all four values, so nothing carries over from the one before.
    for (const Case& c : cases) {
        item.SetAnchors(c.anchorMin, c.anchorMax);
        item.SetPivot(c.pivot);
        item.SetSizeDelta(c.size);
        item.SetAnchoredPosition(c.position);
        const Rect r = item.ScreenRect();
        // The panel's own corner at (100, 50) is taken off, since the table counts from there.
        EXPECT_NEAR(r.x - 100, c.expected.x, 1e-3f);
        EXPECT_NEAR(r.y - 50, c.expected.y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
    }
}

TEST_F(RectTransformTest, AResizedWindowScalesTheCanvasAndKeepsAnchoredPlaces) {
    StartScene(panelScene, {960, 540});
    const Engine::Canvas& canvas = Get<Engine::Canvas>("/Canvas");
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    EXPECT_EQ(Get<RectTransform>("/Canvas").Size(), glm::vec2(1920, 1080))
        << "the reference size in canvas units";
    // At half scale the reference rectangle (110, 960, 300, 50) is halved in each number.
    EXPECT_EQ(Get<RectTransform>("/Canvas/Panel/Item").ScreenRect(), (Rect{55, 480, 150, 25}));

    // A wide window: width and height matched half and half; the item keeps its place from the corner.
    Engine::Interface::SetScreenSize({2560, 1080});
    Frames(1);
    // The width ratio is 2560 / 1920 and the height ratio is 1, so an even match gives the root of
    // their product, about 1.155.
    const float scale = std::sqrt(2560.0f / 1920.0f);
    EXPECT_NEAR(canvas.ScaleFactor(), scale, 1e-5f);
    const Rect item = Get<RectTransform>("/Canvas/Panel/Item").ScreenRect();
    EXPECT_NEAR(item.x, 110 * scale, 1e-2f);
    // The item's top is 70 units below the window's top: 50 of panel margin and 20 of its own
    // offset.
    EXPECT_NEAR(item.y + item.height, 1080 - 70 * scale, 1e-2f);
    EXPECT_NEAR(item.width, 300 * scale, 1e-2f);
}

TEST_F(RectTransformTest, ALayoutForTheReferenceFitsWindowsFrom4To3To21To9) {
    StartScene(R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Corner
        components:
          - RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-40, -40], sizeDelta: [300, 120]}
      - name: Middle
        components:
          - RectTransform: {sizeDelta: [900, 600]}
)");
    for (glm::ivec2 window :
         {glm::ivec2(960, 540), glm::ivec2(1024, 768), glm::ivec2(2560, 1080), glm::ivec2(2560, 1440)}) {
        Engine::Interface::SetScreenSize(window);
        Frames(1);
        // This is the geometric mean of the width and height ratios. For 1024 x 768 they are 0.533
        // and 0.711, which gives about 0.616.
        const float scale =
            std::sqrt(static_cast<float>(window.x) * static_cast<float>(window.y) / (1920.0f * 1080.0f));
        EXPECT_NEAR(Get<Engine::Canvas>("/Canvas").ScaleFactor(), scale, 1e-4f);
        const Rect corner = Get<RectTransform>("/Canvas/Corner").ScreenRect();
        // The corner piece has its pivot at its upper right, so the gap to the window's edge is
        // its offset of 40 units times the scale.
        EXPECT_NEAR(corner.x + corner.width, static_cast<float>(window.x) - 40 * scale, 1e-2f)
            << window.x << "x" << window.y;
        EXPECT_NEAR(corner.y + corner.height, static_cast<float>(window.y) - 40 * scale, 1e-2f);
        const Rect middle = Get<RectTransform>("/Canvas/Middle").ScreenRect();
        EXPECT_GE(middle.x, 0) << "the panel fits across";
        EXPECT_LE(middle.x + middle.width, static_cast<float>(window.x));
        EXPECT_NEAR(middle.Center().x, static_cast<float>(window.x) / 2, 1e-2f);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndSettersKeepAnchors) {
    StartScene(panelScene);
    RectTransform& item = Get<RectTransform>("/Canvas/Panel/Item");
    item.GetTransform().SetLocalPosition(item.GetTransform().LocalPosition() + glm::vec3(5, 7, 3));
    // The move is added to the anchored position: (10, -20) + (5, 7) = (15, -13), with z carried
    // along.
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(15, -13));
    EXPECT_EQ(item.AnchoredPosition3D().z, 3);
    Frames(1);  // the layout step keeps what was moved
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(15, -13));

    RectTransform& panel = Get<RectTransform>("/Canvas/Panel");
    panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    // The anchors still stretch, so the setter must reach 1000 through sizeDelta. The panel
    // shrinks around its centre at 960, which puts its left edge at 460.
    EXPECT_EQ(panel.Size(), glm::vec2(1000, 980));
    EXPECT_EQ(panel.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(item.ScreenRect().x, 460 + 15) << "children follow their parent's new edge";

    item.SetScreenPosition({700, 300});
    EXPECT_EQ(item.ScreenPosition(), glm::vec2(700, 300));
    EXPECT_EQ(item.ScreenRect().Min(), glm::vec2(700, 300 - 50)) << "its pivot is its top left";
    // Anchored positions count from the anchor, here the panel's top left at (460, 1030), so the
    // result is (240, -730).
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(700 - 460, 300 - 1030));

    item.SetFullSizeOfParent({4, 2});
    EXPECT_EQ(item.Size(), panel.Size());
    EXPECT_EQ(item.AnchoredPosition(), glm::vec2(4, 2));
    // The argument shifts the whole rectangle, so the panel's corner (460, 50) becomes (464, 52)
    // and the size stays the panel's.
    EXPECT_EQ(item.ScreenRect(), (Rect{464, 52, 1000, 980}));
}

}  // namespace
}  // namespace Tests
