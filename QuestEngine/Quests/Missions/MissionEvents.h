#pragma once
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Services/Actions/EntityConverter.h"
#include "QuestEngine/Quests/Missions/IMission.h"

namespace QuestEngine {

// The mission payload of events; a mission travels as a pointer valid for the raise.
using GameEventIMission = GameCore::TypedGameEvent<IMission*>;
using GameEventListenerIMission = GameCore::TypedGameEventListener<IMission*>;
/// Hands on the mission an entity carries (null for none) through `_to`.
using EntityToIMissionConverter = GameCore::EntityConverter<IMission>;

}  // namespace QuestEngine
