#pragma once

namespace QuestEngine {

/// The skin list, the animals' skin setters, the skin shop and the skin picker.
void RegisterSkinTypes();

}  // namespace QuestEngine
