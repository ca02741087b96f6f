/*
 * Get keeps a shuffled bag of the templates allowed at the player's level and builds it anew when
 * the level differs from the last one seen. Each call first rolls for a harder template and
 * otherwise draws from the bag. The result is the template's own root, not a copy.
 */
#include "QuestEngine/World/Herd/Spawning/PlayerLevelTemplateSelector.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

namespace QuestEngine {

// Data only sets the fields; the pooling library's spawner calls Get.

void TemplatesByLevel::Describe(Engine::Type<TemplatesByLevel>& type) {
    type.Field("_level", &TemplatesByLevel::_level)
        .Field("_template", &TemplatesByLevel::_template)
        .Property("Level", &TemplatesByLevel::Level)
        .Property("Template", &TemplatesByLevel::Template);
}

void PlayerLevelTemplateSelector::Describe(Engine::Type<PlayerLevelTemplateSelector>& type) {
    using Self = PlayerLevelTemplateSelector;
    type.Field("_playerLevel", &Self::_playerLevel)
        .Field("_chanceFromSpawnHard", &Self::_chanceFromSpawnHard)
        .Field("_templates", &Self::_templates);
}

Engine::Entity* PlayerLevelTemplateSelector::Get() {
    const int level = _playerLevel->Value();
    // A level rise lets the newly allowed templates in.
    if (!_randomStack || _lastLevel != level) {
        _lastLevel = level;
        std::vector<Engine::Ref<Engine::Template>> allowed;
        for (const TemplatesByLevel& entry : _templates) {
            // With entries for levels 1, 3 and 5 and a player at level 3, the bag gets 1 and 3,
            // and 5 is left to the harder draw.
            if (entry.Level() <= level) allowed.emplace_back(entry.Template());
        }
        _randomStack.emplace(std::move(allowed));
    }
    if (Engine::Runtime::Current().GetRandom().Value() < _chanceFromSpawnHard) {
        std::vector<Engine::Template*> harder;
        for (const TemplatesByLevel& entry : _templates) {
            if (entry.Level() > level) harder.push_back(entry.Template());
        }
        // With nothing above the player's level, a won roll falls through to the bag.
        if (!harder.empty()) return &GameCore::Checked(GameCore::SimpleExtentions::GetRandom(harder)).Root();
    }
    return &_randomStack->Get()->Root();
}

}  // namespace QuestEngine
