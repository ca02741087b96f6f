/*
 * Checks the two converters that turn an entity into the task or mission it carries. The fixture
 * builds one scene with nested missions, a task and a bare marker, plus one entity that holds both
 * converters, wired to the recorder. Each conversion leaves one journal entry, so the expected
 * list follows the order of the calls.
 */
#include <gtest/gtest.h>

#include "QuestEngine/Quests/Missions/MissionEvents.h"
#include "QuestEngine/Quests/Tasks/TaskEvents.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class ConverterTest : public QuestTest {
protected:
    ConverterTest() {
        Run(R"(
  - name: Outer
    components: [{EmptyMission: {_id: outer}}]
    children:
      - name: Inner
        components: [{EmptyMission: {_id: inner}}]
        children:
          - name: Step
            components: [{EmptyTask: {}}]
            children: [{name: Marker}]
  - name: Convert
    components:
      - EntityToITaskConverter: {_to: [{target: /Log:QuestRecorder, call: TaskStarted}]}
      - EntityToIMissionConverter: {_to: [{target: /Log:QuestRecorder, call: MissionStarted}]}
)");
    }
    LogGuard guard;
};

TEST_F(ConverterTest, ConvertersHandOnWhatTheEntityCarriesOrNull) {
    auto& tasks = On<QuestEngine::EntityToITaskConverter>("/Convert");
    auto& missions = On<QuestEngine::EntityToIMissionConverter>("/Convert");
    tasks.From(&At("/Outer/Inner/Step"));
    // Marker has no task, and the plain form does not climb to Step for one: the event is still
    // raised, with null.
    tasks.From(&At("/Outer/Inner/Step/Marker"));
    tasks.FromParent(&At("/Outer/Inner/Step/Marker"));
    // The nearest task lies two levels below Outer, so the search has to go deeper than the direct
    // children.
    tasks.FromChildren(&At("/Outer"));
    tasks.From();
    missions.FromParent(&At("/Outer/Inner"));  // its own mission before its parent's
    // Step has no mission of its own, so the search climbs and stops at the nearest one, Inner,
    // before it gets to Outer.
    missions.FromParent(&At("/Outer/Inner/Step"));
    missions.FromChildren(&At("/Outer"));
    missions.From(nullptr);
    EXPECT_EQ(Take(), (Strings{"task-started Step", "task-started null", "task-started Step",
                               "task-started Step", "task-started null", "mission-started Inner",
                               "mission-started Inner", "mission-started Outer", "mission-started null"}));
}

}  // namespace
}  // namespace Tests
