#pragma once
#include <optional>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "Hatchery/Pickers.h"

namespace QuestEngine {

/// A creature template and the player level from which it belongs to the wood.
class TemplatesByLevel {
public:
    static void Describe(Engine::Type<TemplatesByLevel>& type);

    int Level() const { return _level; }
    Engine::Template* Template() const { return _template.Get(); }

private:
    int _level = 0;
    Engine::Ref<Engine::Template> _template;
};

/// Chooses the spawner's next creature by the player's level: mostly those of the level or below, in
/// shuffled turns, and now and then a harder one from above it.
class PlayerLevelTemplateSelector : public Engine::Asset, public Hatchery::ITemplateSelecor {
public:
    static void Describe(Engine::Type<PlayerLevelTemplateSelector>& type);

    /// The root of the next template. Throws while no template is at or below the level.
    Engine::Entity* Get() override;

private:
    using TemplateBag = GameCore::RandomStack<Engine::Ref<Engine::Template>>;

    Engine::Ref<GameCore::IntVariable> _playerLevel;
    /// The chance of each draw to come from above the player's level.
    float _chanceFromSpawnHard = 0.25f;
    std::vector<TemplatesByLevel> _templates;
    std::optional<TemplateBag> _randomStack;
    int _lastLevel = 0;
};

}  // namespace QuestEngine
