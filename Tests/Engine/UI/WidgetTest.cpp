/*
 * Drives toggles, a slider and a scroll view with simulated pointer input on one shared scene text
 * and checks the state they end in. Each test loads the scene afresh, looks components up by path,
 * then taps or drags at fixed coordinates and lets frames pass where motion needs time. Those
 * coordinates rest on the rectangles in the scene, so moving an entity there means changing the
 * tests too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

// With anchors and pivot at [0, 0], anchoredPosition is the lower left corner: A covers x 0 to
// 100, the slider x 0 to 400 at heights 500 to 540, the view x 1000 to 1400 at heights 0 to 300.
// Paths such as ../Group start from the entity that holds the component.
const char* widgetScene = R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Group
        components:
          - RectTransform: {}
          - ToggleGroup: {}
      - name: A
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 0], sizeDelta: [100, 100]}
          - Image: {}
          - Toggle: {group: ../Group, graphic: Check}
        children:
          - name: Check
            components:
              - RectTransform: {}
              - Image: {raycastTarget: false}
      - name: B
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [200, 0], sizeDelta: [100, 100]}
          - Image: {}
          - Toggle: {group: ../Group, isOn: true}
      - name: Slider
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 500], sizeDelta: [400, 40]}
          - Image: {}
          - Slider: {fillRect: Fill, handleRect: Handle, minValue: 0, maxValue: 10, wholeNumbers: true, value: 3}
        children:
          - name: Fill
            components:
              - RectTransform: {sizeDelta: [0, 0]}
              - Image: {}
          - name: Handle
            components:
              - RectTransform: {sizeDelta: [20, 0]}
              - Image: {}
      - name: Marker
      - name: View
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [1000, 0], sizeDelta: [400, 300]}
          - Image: {}
          - RectMask: {}
          - ScrollRect: {content: Content, horizontal: false}
          - EventTrigger:
              onBeginDrag: [{target: ../Marker, call: SetActive, with: false}]
              onEndDrag: [{target: ../Marker, call: SetActive, with: true}]
        children:
          - name: Content
            components:
              - RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0, 1], sizeDelta: [0, 1000]}
)";

class WidgetTest : public InterfaceTest {};

TEST_F(WidgetTest, TogglesInAGroupTurnEachOtherOffAndTheLastStaysOn) {
    StartScene(widgetScene);
    Engine::Toggle& a = Get<Engine::Toggle>("/Canvas/A");
    Engine::Toggle& b = Get<Engine::Toggle>("/Canvas/B");
    std::vector<std::string> changes;
    // The listeners join after StartScene, so the list holds nothing from loading.
    a.OnValueChanged().AddListener(
        &a, [&](bool on) { changes.push_back(std::string("A ") + (on ? "on" : "off")); });
    b.OnValueChanged().AddListener(
        &b, [&](bool on) { changes.push_back(std::string("B ") + (on ? "on" : "off")); });
    EXPECT_FALSE(a.IsOn());
    EXPECT_FALSE(Get<Engine::UIImage>("/Canvas/A/Check").IsEnabled()) << "the check mark shows only when on";

    // One tap makes two changes, since the group switches B off; the list compared below fixes
    // their order, B before A.
    Tap({50, 50});
    EXPECT_TRUE(a.IsOn());
    EXPECT_FALSE(b.IsOn());
    EXPECT_TRUE(Get<Engine::UIImage>("/Canvas/A/Check").IsEnabled());
    Tap({50, 50});  // the group keeps its last toggle on
    EXPECT_TRUE(a.IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"B off", "A on"}));

    Engine::ToggleGroup& group = Get<Engine::ToggleGroup>("/Canvas/Group");
    group.SetAllowSwitchOff(true);
    // Now the same tap does turn A off, which is the third recorded change; setting B silently
    // afterwards must not add a fourth.
    Tap({50, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
    b.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WidgetTest, ASliderFollowsTheDragInWholeNumbers) {
    StartScene(widgetScene);
    Engine::Slider& slider = Get<Engine::Slider>("/Canvas/Slider");
    std::vector<float> values;
    slider.OnValueChanged().AddListener(&slider, [&](float v) { values.push_back(v); });
    // Value 3 in the range 0 to 10 fills 0.3 of the slider's 400 units.
    EXPECT_EQ(Get<Engine::RectTransform>("/Canvas/Slider/Fill").ScreenRect().width, 120)
        << "three tenths filled";

    // The press at x 10 maps to 10 / 400 * 10 = 0.25 and rounds to 0, a change from the starting
    // 3. The end at x 215 maps to 5.375 and rounds to 5.
    Drag({10, 520}, {215, 520}, 4);
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_EQ(values.front(), 0) << "the press itself sets the value";
    EXPECT_EQ(values.back(), 5);
    Drag({215, 520}, {2000, 900}, 2);
    EXPECT_EQ(slider.Value(), 10) << "beyond the end is the end";
    EXPECT_NEAR(Get<Engine::RectTransform>("/Canvas/Slider/Handle").ScreenRect().Center().x, 400, 1e-3f);

    // NaN falls to the minimum; the value was 10 before, so the 0 is not left over.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 0);
    slider.SetMaxValue(0);
    EXPECT_EQ(slider.NormalizedValue(), 0) << "no range, no division by zero";
}

TEST_F(WidgetTest, AScrollViewDragsGlidesAndSpringsBack) {
    StartScene(widgetScene);
    Engine::ScrollRect& view = Get<Engine::ScrollRect>("/Canvas/View");
    Engine::RectTransform& content = Get<Engine::RectTransform>("/Canvas/View/Content");
    // The content hangs from the view's top edge, so y 0 shows its top and a larger y moves it up.
    // At 1000 high in a view of 300 it has 700 to scroll.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1) << "the top of the content shows";

    // A quick flick upwards: the content follows and goes on after the release, ever slower.
    Drag({1200, 50}, {1230, 250}, 4);
    const float released = content.AnchoredPosition().y;
    EXPECT_NEAR(released, 200, 1e-3f) << "the content stays under the finger";
    EXPECT_EQ(content.AnchoredPosition().x, 0) << "not horizontally";
    Frames(1);
    const float speed = view.Velocity().y;
    EXPECT_GT(speed, 100);
    Frames(30);
    EXPECT_GT(content.AnchoredPosition().y, released + 20);
    EXPECT_LT(view.Velocity().y, speed);
    // Long enough for the glide to end: the speed must reach exactly 0, not just shrink.
    Frames(600);
    EXPECT_EQ(view.Velocity().y, 0);
    EXPECT_LE(content.AnchoredPosition().y, 700 + 1e-3f) << "the content's end stays in view";

    // The view's drag reaches wires through its event trigger.
    Drag({1200, 50}, {1200, 150}, 4, false);
    // The last argument, false, keeps the pointer down, so the drag has begun but not ended until
    // Lift.
    EXPECT_FALSE(At("/Canvas/Marker").ActiveSelf());
    Lift({1200, 150});
    EXPECT_TRUE(At("/Canvas/Marker").ActiveSelf());

    // Pulled past its top it gives way less than the finger moves, then springs back.
    view.SetVerticalNormalizedPosition(1);
    Drag({1200, 250}, {1200, 50}, 4, false);
    // The finger moves 200 down; plain following would put the content at -200.
    EXPECT_LT(content.AnchoredPosition().y, 0);
    EXPECT_GT(content.AnchoredPosition().y, -190);
    Lift({1200, 50});
    Frames(120);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5f);
}

TEST_F(WidgetTest, AContentNoLargerThanItsViewStaysPutWithoutNaN) {
    StartScene(widgetScene);
    Engine::ScrollRect& view = Get<Engine::ScrollRect>("/Canvas/View");
    Engine::RectTransform& content = Get<Engine::RectTransform>("/Canvas/View/Content");
    // The height now equals the view's, and the stretched width already did, so the scroll range
    // is 0 on both axes and dividing by it would give NaN.
    content.SetSizeDelta({0, 300});
    view.SetMovementType(Engine::ScrollRect::Movement::Clamped);
    Drag({1200, 50}, {1200, 250}, 4);
    Frames(60);
    EXPECT_EQ(content.AnchoredPosition(), glm::vec2(0, 0));
    const glm::vec2 n = view.NormalizedPosition();
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y));
    view.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_EQ(content.AnchoredPosition(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace Tests
