#pragma once

namespace QuestEngine {

/// The herd's spawner, the level-based creature chooser and the marker of young animals.
void RegisterHerdSpawningTypes();

}  // namespace QuestEngine
