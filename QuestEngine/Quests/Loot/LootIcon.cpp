/*
 * Fills the image and the label of a loot icon, either of which may be unset.
 */
#include "QuestEngine/Quests/Loot/LootIcon.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

void LootIcon::Describe(Engine::Type<LootIcon>& type) {
    type.Field("_icon", &LootIcon::_icon)
        .Field("_text", &LootIcon::_text)
        .Field("_format", &LootIcon::_format)
        .Operation("Init", &LootIcon::Init);
}

void LootIcon::Init(Engine::Sprite* icon, int count) {
    if (_icon) {
        _icon->SetSprite(icon);
        // The native size comes from the sprite, so the sprite is set first.
        _icon->SetNativeSize();
    }
    // Count 5 fills {0} with "5"; count 1 leaves it empty.
    if (_text) _text->SetText(Engine::Format(_format, count == 1 ? std::string() : std::to_string(count)));
}

}  // namespace QuestEngine
