#pragma once
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/Quests/Missions/IMission.h"

namespace QuestEngine {

// The mission payload of events; a mission travels as a pointer valid for the raise.
using GameEventIMission = GameCore::TypedGameEvent<IMission*>;
using GameEventListenerIMission = GameCore::TypedGameEventListener<IMission*>;

}  // namespace QuestEngine
