#pragma once

namespace QuestEngine {

void RegisterRewardTypes();

}  // namespace QuestEngine
