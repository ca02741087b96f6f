#pragma once

namespace QuestEngine {

/// The hit record.
void RegisterDamageTypes();

}  // namespace QuestEngine
