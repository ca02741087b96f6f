#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Missions/IMission.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace Tests {

/// Notes each task and mission event wiring hands it, as "what Entity", in the recorder's journal.
class QuestRecorder : public Engine::Component {
public:
    static void Describe(Engine::Type<QuestRecorder>& type);
    /// Registers the type once and clears the journal.
    static void Prepare();

    void TaskStarted(QuestEngine::ITask* task) { Note("task-started", task); }
    void TaskProgress(QuestEngine::ITask* task) { Note("task-progress", task); }
    void TaskSuccess(QuestEngine::ITask* task) { Note("task-success", task); }
    void TaskFailed(QuestEngine::ITask* task) { Note("task-failed", task); }
    void TaskComplete(QuestEngine::ITask* task) { Note("task-complete", task); }
    void MissionStarted(QuestEngine::IMission* mission) { Note("mission-started", mission); }
    void MissionProgress(QuestEngine::IMission* mission) { Note("mission-progress", mission); }
    void MissionSuccess(QuestEngine::IMission* mission) { Note("mission-success", mission); }
    void MissionFailed(QuestEngine::IMission* mission) { Note("mission-failed", mission); }
    void MissionComplete(QuestEngine::IMission* mission) { Note("mission-complete", mission); }

    /// Wires for the five task events of a task or of the mission system, as YAML fields.
    static std::string TaskWires(const std::string& indent,
                                 const std::string& recorder = "/Log:QuestRecorder");
    static std::string MissionWires(const std::string& indent,
                                    const std::string& recorder = "/Log:QuestRecorder");

private:
    static void Note(const std::string& what, QuestEngine::ITask* task);
    static void Note(const std::string& what, QuestEngine::IMission* mission);
    static void NoteComponent(const std::string& what, const Engine::Component* component);
};

/// Notes "init Entity" whenever a task or a mission binds it.
class HelperProbe : public Engine::Component,
                    public QuestEngine::ITaskHelper,
                    public QuestEngine::IMissionHelper {
public:
    static void Describe(Engine::Type<HelperProbe>&) {}
    void Init(QuestEngine::ITask* task) override;
    void Init(QuestEngine::IMission* mission) override;
};

}  // namespace Tests
