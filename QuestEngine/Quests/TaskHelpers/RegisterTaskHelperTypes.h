#pragma once

namespace QuestEngine {

void RegisterTaskHelperTypes();

}  // namespace QuestEngine
