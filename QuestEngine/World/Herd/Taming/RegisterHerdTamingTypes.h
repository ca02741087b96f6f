#pragma once

namespace QuestEngine {

/// The herd store, the player's taming controller and the herd animal over the creature AI.
void RegisterHerdTamingTypes();

}  // namespace QuestEngine
