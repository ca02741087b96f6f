/*
 * Checks how tab buttons and their controller agree on which tab is chosen. A click or a direct
 * call goes to the controller, which deselects the old tab, selects the new one and remembers it
 * as the last choice. That memory is separate from a tab's active state, and several tests rest on
 * the difference. Listeners on both tabs write to one list, so the order across tabs can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCore/Services/Widgets/Tabs.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

// First covers x 0 to 100 and Second x 200 to 300, both from y 0 to 100, so taps at (50, 50) and
// (250, 50) each hit one tab. First keeps the default toggle mode and Second uses Activate.
const char* tabScene = R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Tabs
        components: [{RectTransform: {}}, {TabsButtonsController: {}}]
      - name: First
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 0], sizeDelta: [100, 100]}
          - Image: {}
          - TabButton: {controller: ../Tabs, OnActiveObject: On, OnDontActiveObject: Off}
        children:
          - {name: On, components: [{RectTransform: {}}]}
          - {name: Off, components: [{RectTransform: {}}]}
      - name: Second
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [200, 0], sizeDelta: [100, 100]}
          - Image: {}
          - TabButton: {controller: ../Tabs, toggleMode: Activate, OnActiveObject: On, OnDontActiveObject: Off}
        children:
          - {name: On, components: [{RectTransform: {}}]}
          - {name: Off, components: [{RectTransform: {}}]}
)";

class TabTest : public InterfaceTest {
protected:
    void SetUp() override {
        StartScene(tabScene);
        for (const std::string name : {"First", "Second"}) {
            GameCore::TabButton& tab = Tab(name);
            // The name is captured by value, since the loop variable is gone by the time a tab is
            // clicked.
            tab.OnSelect().AddListener(&tab, [this, name] { events.push_back(name + " selected"); });
            tab.OnDeSelect().AddListener(&tab, [this, name] { events.push_back(name + " deselected"); });
        }
    }
    GameCore::TabButton& Tab(const std::string& name) { return Get<GameCore::TabButton>("/Canvas/" + name); }
    GameCore::TabsButtonsController& Controller() {
        return Get<GameCore::TabsButtonsController>("/Canvas/Tabs");
    }
    bool Shown(const std::string& path) { return At(path).ActiveSelf(); }

    std::vector<std::string> events;
};

TEST_F(TabTest, ChoosingASecondTabDeselectsTheFirstBeforeSelectingItAndTheChosenOneIgnoresClicks) {
    Tap({50, 50});
    EXPECT_TRUE(Tab("First").Active());
    EXPECT_FALSE(Shown("/Canvas/First/Off"));
    Tap({250, 50});
    // First is told it lost the selection before Second hears it was chosen, so listeners don't
    // see two tabs selected at once.
    EXPECT_EQ(events, (std::vector<std::string>{"First selected", "First deselected", "Second selected"}));
    EXPECT_TRUE(Shown("/Canvas/First/Off"));
    EXPECT_FALSE(Tab("First").Active());
    EXPECT_TRUE(Tab("Second").Active());
    Tap({250, 50});
    EXPECT_EQ(events.size(), 3u) << "a click on the selected tab does nothing";
}

TEST_F(TabTest, ActivateModeLeavesTheOtherObjectAloneAndTheLastChoiceOutlivesDeselectAll) {
    // The starting state is read rather than assumed: what matters is that selecting and
    // deselecting in Activate mode leave this object unchanged.
    const bool offBefore = Shown("/Canvas/Second/Off");
    Controller().Swith(&Tab("Second"));
    // Makes the tab inactive but keeps it as the last choice, which is why IsSelected still
    // answers true below.
    Controller().DeselectAll();
    EXPECT_EQ(Shown("/Canvas/Second/Off"), offBefore);
    EXPECT_FALSE(Tab("Second").Active());
    EXPECT_TRUE(Controller().IsSelected(&Tab("Second")));
    Tap({250, 50});
    EXPECT_FALSE(Tab("Second").Active())
        << "the last choice still counts as selected, so the click is ignored";
    // Brings the remembered tab back without a click, which would be ignored here.
    Controller().SelectLast();
    EXPECT_TRUE(Tab("Second").Active());
    Controller().Close();
    EXPECT_FALSE(At("/Canvas/Tabs").ActiveSelf());
}

TEST_F(TabTest, AnUnregisteredTabShowsWhetherItWasTheLastChosen) {
    Controller().Swith(&Tab("First"));
    // Disabling takes the tab off its controller, and it then shows itself active only if it was
    // the last chosen, as it is here.
    Tab("First").SetEnabled(false);
    EXPECT_TRUE(Tab("First").Active());
    Controller().Swith(&Tab("Second"));
    Tab("First").SetEnabled(true);
    // Selects the tab directly and not through the controller, so Second stays the last choice and
    // the next disable turns First inactive.
    Tab("First").Select();
    Tab("First").SetEnabled(false);
    EXPECT_FALSE(Tab("First").Active()) << "not the last chosen, so it is shown inactive";
}

}  // namespace
}  // namespace Tests
