#pragma once
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/Quests/Tutorial/Step.h"

namespace QuestEngine {

// A tutorial step travels as the asset itself.
using WiredEventStep = Engine::WiredEvent<Step*>;
using GameEventStep = GameCore::TypedGameEvent<Step*>;
using GameEventListenerStep = GameCore::TypedGameEventListener<Step*>;

}  // namespace QuestEngine
