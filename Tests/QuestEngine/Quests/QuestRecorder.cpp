/*
 * Turns quest events into lines of text in the shared journal, and builds the YAML that wires
 * those events to the recorder. A wire names an operation, the engine finds it through Describe,
 * and the matching method passes its task or mission to NoteComponent, which adds the entity's
 * name. The helper probe writes to the same journal, so bindings and events appear in one order.
 */
#include "Tests/QuestEngine/Quests/QuestRecorder.h"

#include "Engine/Core/Entity.h"
#include "Engine/Types/Register.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"

namespace Tests {

void QuestRecorder::Describe(Engine::Type<QuestRecorder>& type) {
    // Scenes call these by name in their wires, so each string must match the call names given in
    // TaskWires and MissionWires.
    type.Operation("TaskStarted", &QuestRecorder::TaskStarted)
        .Operation("TaskProgress", &QuestRecorder::TaskProgress)
        .Operation("TaskSuccess", &QuestRecorder::TaskSuccess)
        .Operation("TaskFailed", &QuestRecorder::TaskFailed)
        .Operation("TaskComplete", &QuestRecorder::TaskComplete)
        .Operation("MissionStarted", &QuestRecorder::MissionStarted)
        .Operation("MissionProgress", &QuestRecorder::MissionProgress)
        .Operation("MissionSuccess", &QuestRecorder::MissionSuccess)
        .Operation("MissionFailed", &QuestRecorder::MissionFailed)
        .Operation("MissionComplete", &QuestRecorder::MissionComplete);
}

void QuestRecorder::Prepare() {
    // The reset happens on each call, because the journal is shared by the tests of a process. The
    // registration below happens only on the first.
    Recorder::Prepare();
    static const bool registered = [] {
        Engine::Register<QuestRecorder>("Tests.QuestRecorder");
        Engine::Register<HelperProbe>("Tests.HelperProbe");
        return true;
    }();
    (void)registered;
}

namespace {
// Builds one line per event: the prefix _onTask with the pair Started and TaskStarted gives
// _onTaskStarted: [{target: "/Log:QuestRecorder", call: TaskStarted}]. The indent must match the
// depth of the component's other fields, or the YAML no longer nests there.
std::string Wires(const std::string& indent, const std::string& recorder, const char* prefix,
                  const std::vector<std::pair<const char*, const char*>>& events) {
    std::string text;
    for (const auto& [field, call] : events)
        text += indent + prefix + field + ": [{target: \"" + recorder + "\", call: " + call + "}]\n";
    return text;
}
}  // namespace

std::string QuestRecorder::TaskWires(const std::string& indent, const std::string& recorder) {
    return Wires(indent, recorder, "_onTask",
                 {{"Started", "TaskStarted"},
                  {"Progress", "TaskProgress"},
                  {"Success", "TaskSuccess"},
                  {"Failed", "TaskFailed"},
                  {"Complete", "TaskComplete"}});
}

std::string QuestRecorder::MissionWires(const std::string& indent, const std::string& recorder) {
    return Wires(indent, recorder, "_onMission",
                 {{"Started", "MissionStarted"},
                  {"Progress", "MissionProgress"},
                  {"Success", "MissionSuccess"},
                  {"Failed", "MissionFailed"},
                  {"Complete", "MissionComplete"}});
}

void QuestRecorder::Note(const std::string& what, QuestEngine::ITask* task) {
    // The interface does not lead to the entity, so this casts across to the component side of the
    // same object. Null stays null, as does a task that is not a component.
    NoteComponent(what, dynamic_cast<Engine::Component*>(task));
}

void QuestRecorder::Note(const std::string& what, QuestEngine::IMission* mission) {
    NoteComponent(what, dynamic_cast<Engine::Component*>(mission));
}

void QuestRecorder::NoteComponent(const std::string& what, const Engine::Component* component) {
    // A missing component is written as null instead of being skipped, so a test can tell an event
    // raised with nothing from one not raised at all.
    Recorder::Journal().push_back(what + " " + (component ? component->GetEntity().Name() : "null"));
}

// Both overloads write the same text, so the journal does not show whether a task or a mission did
// the binding.
void HelperProbe::Init(QuestEngine::ITask*) {
    Recorder::Journal().push_back("init " + GetEntity().Name());
}

void HelperProbe::Init(QuestEngine::IMission*) {
    Recorder::Journal().push_back("init " + GetEntity().Name());
}

}  // namespace Tests
