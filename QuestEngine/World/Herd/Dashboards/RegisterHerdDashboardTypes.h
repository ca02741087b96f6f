#pragma once

namespace QuestEngine {

/// The dashboards over the animals and the record takers of a herd animal.
void RegisterHerdDashboardTypes();

}  // namespace QuestEngine
