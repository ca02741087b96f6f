#pragma once
#include <string>

namespace QuestEngine {

/// A mission's or task's authored text as the player reads it: a key of the translations table
/// shows in the current language, any other text as it stands.
std::string ScreenText(const std::string& text);

}  // namespace QuestEngine
