#pragma once

namespace QuestEngine {

/// The player's movement, camera and input.
void RegisterPlayerTypes();

}  // namespace QuestEngine
