#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

// Ends the task an event hands them, for wiring; a null task is passed over.

class SuccessTask : public Engine::Component {
public:
    static void Describe(Engine::Type<SuccessTask>& type);
    void Success(ITask* task);
};

class CompleteTask : public Engine::Component {
public:
    static void Describe(Engine::Type<CompleteTask>& type);
    void Get(ITask* task);
};

/// Fails the task with the reference's text at the time.
class FailedTask : public Engine::Component {
public:
    static void Describe(Engine::Type<FailedTask>& type);
    void Fail(ITask* task);

private:
    GameCore::StringReference _reason;
};

}  // namespace QuestEngine
