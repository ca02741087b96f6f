#pragma once

namespace QuestEngine {

/// Makes the missions, the mission system, the mission-side components and events known to data files.
void RegisterMissionTypes();

}  // namespace QuestEngine
