#pragma once

namespace QuestEngine {

/// The player's health, hit strength and the stat refill buttons.
void RegisterHealthTypes();

}  // namespace QuestEngine
