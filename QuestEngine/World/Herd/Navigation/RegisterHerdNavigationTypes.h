#pragma once

namespace QuestEngine {

/// The trail of markers that leads the player to the free animals.
void RegisterHerdNavigationTypes();

}  // namespace QuestEngine
