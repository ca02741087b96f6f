#pragma once

namespace QuestEngine {

/// Sight, target choice and marks, and the player's melee attack.
void RegisterCombatTypes();

}  // namespace QuestEngine
