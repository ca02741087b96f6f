#pragma once
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/Quests/Rewards/RewardInfo.h"

namespace QuestEngine {

// Reward lines travel as values; reward infos as pointers valid for the call.
using WiredEventRewardCount = Engine::WiredEvent<RewardCount>;
using WiredEventIRewardInfo = Engine::WiredEvent<IRewardInfo*>;

// The typed pairs of the reward payloads.
using GameEventRewardCount = GameCore::TypedGameEvent<RewardCount>;
using GameEventListenerRewardCount = GameCore::TypedGameEventListener<RewardCount>;
using GameEventIRewardInfo = GameCore::TypedGameEvent<IRewardInfo*>;
using GameEventListenerIRewardInfo = GameCore::TypedGameEventListener<IRewardInfo*>;

}  // namespace QuestEngine
