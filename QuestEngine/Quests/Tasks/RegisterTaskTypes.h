#pragma once

namespace QuestEngine {

/// Makes the tasks, their progress records, actions and events known to data files.
void RegisterTaskTypes();

}  // namespace QuestEngine
