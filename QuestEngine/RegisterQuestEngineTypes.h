#pragma once

namespace QuestEngine {

/// The types of the player, the world and the quests, after those of the engine and GameCore.
void RegisterQuestEngineTypes();

}  // namespace QuestEngine
