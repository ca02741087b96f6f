#pragma once

namespace QuestEngine {

/// Makes the tutorial's steps, its hint controller, the caught-button marker and the step events
/// known to data files.
void RegisterTutorialTypes();

}  // namespace QuestEngine
