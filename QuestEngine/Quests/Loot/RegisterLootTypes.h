#pragma once

namespace QuestEngine {

void RegisterLootTypes();

}  // namespace QuestEngine
