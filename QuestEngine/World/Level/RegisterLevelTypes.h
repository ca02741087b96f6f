#pragma once

namespace QuestEngine {

/// Experience, the player's level and the experience bar.
void RegisterLevelTypes();

}  // namespace QuestEngine
