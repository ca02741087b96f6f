#pragma once

namespace QuestEngine {

/// The hit record, its events, factions and attack checks.
void RegisterDamageTypes();

}  // namespace QuestEngine
