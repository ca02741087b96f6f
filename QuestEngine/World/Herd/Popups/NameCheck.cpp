/*
 * Holds the name rule and its display in one place, so both naming popups accept and colour names
 * alike.
 */
#include "QuestEngine/World/Herd/Popups/NameCheck.h"

#include <algorithm>

#include "Engine/UI/Label.h"

namespace QuestEngine {

bool IsValidName(const std::string& name) {
    // An empty name has no character to match and is invalid; "R2" passes, "123" does not.
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

void ShowNameCheck(const std::string& name, Engine::InputField& field, Engine::Entity& done,
                   Engine::Color invalid) {
    const bool valid = IsValidName(name);
    done.SetActive(valid && !name.empty());
    if (Engine::Label* text = field.TextComponent()) text->SetColor(valid ? Engine::Color::White : invalid);
}

}  // namespace QuestEngine
