#pragma once

namespace QuestEngine {

void RegisterAdvertisingTypes();

}  // namespace QuestEngine
