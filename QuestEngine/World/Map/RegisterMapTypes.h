#pragma once

namespace QuestEngine {

void RegisterMapTypes();

}  // namespace QuestEngine
