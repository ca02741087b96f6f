#pragma once
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/Quests/Tasks/AMonoTask.h"

namespace QuestEngine {

// The task payloads of events; a task travels as a pointer valid for the raise.
using WiredEventAMonoTask = Engine::WiredEvent<AMonoTask*>;
using GameEventAMonoTask = GameCore::TypedGameEvent<AMonoTask*>;
using GameEventListenerAMonoTask = GameCore::TypedGameEventListener<AMonoTask*>;
using GameEventITask = GameCore::TypedGameEvent<ITask*>;
using GameEventListenerITask = GameCore::TypedGameEventListener<ITask*>;

}  // namespace QuestEngine
