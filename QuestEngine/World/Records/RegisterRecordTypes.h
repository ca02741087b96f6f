#pragma once

namespace QuestEngine {

/// The animal records, the player's record and its keepers, genders and skins.
void RegisterRecordTypes();

}  // namespace QuestEngine
