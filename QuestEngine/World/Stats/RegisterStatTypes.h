#pragma once

namespace QuestEngine {

/// The upgradable stats and the components around them.
void RegisterStatTypes();

}  // namespace QuestEngine
