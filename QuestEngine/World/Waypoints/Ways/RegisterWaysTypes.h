#pragma once

namespace QuestEngine {

void RegisterWaysTypes();

}  // namespace QuestEngine
