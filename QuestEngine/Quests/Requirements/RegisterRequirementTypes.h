#pragma once

namespace QuestEngine {

/// Makes the requirements, their views and the view factory known to data files.
void RegisterRequirementTypes();

}  // namespace QuestEngine
