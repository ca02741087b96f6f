/*
 * Loads a canvas with two paged lists and checks where the Scrolling component puts its pages and
 * content. ListScene turns the settings text of each list into a scene, and the fixture finds the
 * results by path. The tests step no frames of their own: the layout is in place once StartScene
 * returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Services/ScrollLists/Scrolling.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

/// A scene of two paged lists, A and B, whose settings a test chooses.
std::string ListScene(const std::string& a, const std::string& b = "{templateRectTransform: ../Page}") {
    // The settings are pasted right after "Scrolling: ", so they must be a whole mapping with its
    // braces. Page is a sibling of both lists, which is why "../Page" reaches it from either.
    auto view = [](const std::string& name, const std::string& settings) {
        return "      - name: " + name + R"(
        components:
          - RectTransform: {sizeDelta: [400, 300]}
          - ScrollRect: {content: Content}
          - Scrolling: )" +
               settings + R"(
        children:
          - {name: Content, components: [{RectTransform: {sizeDelta: [0, 0]}}]}
)";
    };
    return R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - {name: Page, components: [{RectTransform: {sizeDelta: [200, 100]}}]}
)" + view("A", a) +
           view("B", b);
}

class ScrollingTest : public InterfaceTest {
protected:
    Engine::RectTransform& Content(const char* list = "A") {
        return Get<Engine::RectTransform>(std::string("/Canvas/") + list + "/Content");
    }
    // Pages are found by the name Page_ and their index; positions are local to the content, so
    // moving the content does not change them.
    Engine::Vector3 PageAt(int i) {
        return At("/Canvas/A/Content/Page_" + std::to_string(i)).GetTransform().LocalPosition();
    }
};

TEST_F(ScrollingTest, PagesFollowEachOtherAlongTheChosenWayWithTheGapBetween) {
    struct Case {
        std::string settings;
        Engine::Vector2 step, contentSize;
        float contentX;
    };
    const std::string common = "templateRectTransform: ../Page, panCount: 3, panOffset: 10";
    // A page is 200 by 100 and the gap 10, so a step is 210 across or 110 down. The content holds
    // one gap more than it has pages: 3 * 200 + 4 * 10 = 640 wide, or 3 * 100 + 4 * 10 = 340 high.
    // A row starts at half the content less half the view, 320 - 200 = 120, with the sign turned
    // for RightToLeft.
    for (const Case& c : {
             Case{"{" + common + "}", {210, 0}, {640, 100}, 120},
             Case{"{" + common + ", horizontalOrder: RightToLeft}", {-210, 0}, {640, 100}, -120},
             Case{"{" + common + ", direction: Vertical}", {0, -110}, {200, 340}, 0},
             Case{"{" + common + ", direction: Vertical, verticalOrder: DownToTop}", {0, 110}, {200, 340}, 0},
         }) {
        SCOPED_TRACE(c.settings);
        StartScene(ListScene(c.settings));
        EXPECT_EQ(Content().SizeDelta(), c.contentSize);
        EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, c.contentX);
        // The first page stays at the origin in all four layouts; direction and order only decide
        // where the later pages go from it.
        EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/A/Content/Page_0").AnchoredPosition(),
                  Engine::Vector2(0, 0));
        for (int i = 1; i < 3; ++i) {
            const Engine::Vector3 step = PageAt(i) - PageAt(i - 1);
            EXPECT_EQ(Engine::Vector2(step.x, step.y), c.step) << "page " << i;
        }
        EXPECT_EQ(Get<Scrolling>("/Canvas/A").Pages().size(), 3u);
    }
}

// The numbers give -170 + 150 = -20, the opposite sign to a row that runs left to right.
TEST_F(ScrollingTest, AVerticalListStartsItsContentByHalfTheContentAgainstHalfTheView) {
    StartScene(
        ListScene("{templateRectTransform: ../Page, panCount: 3, panOffset: 10, direction: Vertical}"));
    // 340 high content, 300 high view, stepping downwards.
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().y, -340 * 0.5f + 300 * 0.5f);
    // The scene sets neither axis on the ScrollRect, so both answers should follow from the
    // direction of the list.
    const Engine::ScrollRect& view = Get<Engine::ScrollRect>("/Canvas/A");
    EXPECT_TRUE(view.Vertical());
    EXPECT_FALSE(view.Horizontal());
}

TEST_F(ScrollingTest, NoPagesLeaveOneGapAndListsShareTheirOrderersButNotTheirDirectors) {
    StartScene(ListScene("{templateRectTransform: ../Page, panCount: 0, panOffset: 10}",
                         "{templateRectTransform: ../Page, panCount: 1, panOffset: 10}"));
    // Zero pages still count one gap, so the width is 0 * 200 + 1 * 10 = 10, while the height
    // stays that of the template.
    EXPECT_EQ(Content().SizeDelta(), Engine::Vector2(10, 100));
    EXPECT_TRUE(At("/Canvas/A/Content").Children().empty());
    EXPECT_TRUE(std::isfinite(Content().AnchoredPosition().x));
    IScrollingDirector* a = Get<Scrolling>("/Canvas/A").Director();
    IScrollingDirector* b = Get<Scrolling>("/Canvas/B").Director();
    // Both lists use the default direction and order. Each has a director of its own, but the
    // orderer is one object for both, so it must not keep anything that belongs to a single list.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Orderer(), b->Orderer());
}

TEST_F(ScrollingTest, ADragFlagsTheListAndTurnsTheGlideOn) {
    StartScene(ListScene("{templateRectTransform: ../Page, panCount: 3, panOffset: 10}"));
    auto& list = Get<Scrolling>("/Canvas/A");
    auto& view = Get<Engine::ScrollRect>("/Canvas/A");
    // Switched off first, so that finding it on after BeginDrag proves the list did it.
    view.SetInertia(false);
    Engine::PointerEventData event;
    list.BeginDrag(event);
    EXPECT_TRUE(list.IsScrolling());
    EXPECT_TRUE(view.Inertia());
    list.EndDrag(event);
    EXPECT_FALSE(list.IsScrolling());
}

}  // namespace
}  // namespace Tests
