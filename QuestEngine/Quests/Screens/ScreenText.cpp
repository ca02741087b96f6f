/*
 * Looks authored text up among the localization keys and falls back to the text itself; empty text
 * returns before the manager is fetched.
 */
#include "QuestEngine/Quests/Screens/ScreenText.h"

#include "GameCore/Services/Localization/LocalizationManager.h"

namespace QuestEngine {

std::string ScreenText(const std::string& text) {
    if (text.empty()) return text;
    GameCore::LocalizationManager& manager = GameCore::LocalizationManager::instance();
    return manager.Keys().contains(text) ? manager.Localize(text) : text;
}

}  // namespace QuestEngine
