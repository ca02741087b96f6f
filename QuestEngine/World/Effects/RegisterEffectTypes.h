#pragma once

namespace QuestEngine {

void RegisterEffectTypes();

}  // namespace QuestEngine
