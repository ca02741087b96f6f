#pragma once

namespace QuestEngine {

void RegisterBoatTypes();

}  // namespace QuestEngine
