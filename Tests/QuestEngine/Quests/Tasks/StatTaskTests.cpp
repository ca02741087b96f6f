/*
 * Drives a fill task and an upgrade task against stat assets and compares the events they raise
 * with an expected journal. The fixture writes the stats and two inactive entities with one wired
 * task apiece. A test starts a task, changes a stat or calls a handler, then reads the journal
 * with Take, which also empties it.
 */
#include <gtest/gtest.h>

#include "QuestEngine/Quests/Tasks/StatTasks.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class StatTaskTest : public QuestTest {
protected:
    StatTaskTest() {
        Write("Data/Stats.yaml", R"(assets:
  Maxima: {FloatRuntimeSet: {items: [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000]}}
  Food: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima}}
  Energy: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima}}
  Offered: {StatTypeVariable: {}}
)");
        Run(R"(
  - name: Fill
    active: false
    components:
      - FillStatTask:
          _count: 2
          _stat: $Data/Stats/Food
)" + QuestRecorder::TaskWires("          ") +
            R"(
  - name: Upgrade
    active: false
    components:
      - UpgradeTask:
          _stat: $Data/Stats/Food
          _currenetUpgradedStat: $Data/Stats/Offered
)" + QuestRecorder::TaskWires("          "));
    }
    QuestEngine::StatType& Stat(const std::string& name) {
        return Asset<QuestEngine::StatType>("Data/Stats/" + name);
    }
    LogGuard guard;
};

TEST_F(StatTaskTest, AFillStatTaskCountsWholeRisesUntilItCompletes) {
    auto& food = Stat("Food");
    // Set before the start, so these ten units are not part of the count.
    food.SetCurrent_value(10);
    auto& fill = On<QuestEngine::FillStatTask>("/Fill");
    fill.StartTask();
    food.SetCurrent_value(10.9f);  // less than one whole unit
    food.SetCurrent_value(35.9f);  // 25 units, one step
    // The _count of 2 is met by rises, not by units: this jump of 25 raises one progress and
    // leaves the task open.
    EXPECT_EQ(fill.CurrentCount(), 25);
    food.SetCurrent_value(30);  // a fall is only seen
    food.SetCurrent_value(30.5f);
    EXPECT_EQ(Take(), (Strings{"task-started Fill", "task-progress Fill"}));
    // From 30.5 this is half a unit, but with the half gained since 30 it makes a whole one, so 25
    // becomes 26. As the second counted rise it raises success in place of progress.
    food.SetCurrent_value(31);
    EXPECT_EQ(fill.CurrentCount(), 26);
    EXPECT_EQ(Take(), (Strings{"task-success Fill", "task-complete Fill"}));

    // Completed, it no longer follows the stat.
    food.SetCurrent_value(90);
    EXPECT_EQ(fill.CurrentCount(), 26);
    EXPECT_TRUE(Take().empty());
}

TEST_F(StatTaskTest, AnUpgradeTaskOffersItsStatAndCompletesWithoutSuccess) {
    auto& upgrade = On<QuestEngine::UpgradeTask>("/Upgrade");
    upgrade.StartTask();
    EXPECT_EQ(Asset<QuestEngine::StatTypeVariable>("Data/Stats/Offered").Value().Get(), &Stat("Food"));
    upgrade.OnStatUpgraded(&Stat("Energy"));
    upgrade.ForwardProgress();
    // Only the task's own stat ends it; the upgrade of Energy above left it open.
    upgrade.OnStatUpgraded(&Stat("Food"));
    EXPECT_EQ(Take(), (Strings{"task-started Upgrade", "task-progress Upgrade", "task-complete Upgrade"}));
    EXPECT_FALSE(At("/Upgrade").ActiveSelf());
}

}  // namespace
}  // namespace Tests
