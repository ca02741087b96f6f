#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Sets/NumberRuntimeSet.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace QuestEngine {

/// Turns experience into player levels against one threshold per level. The level, the highest
/// level and the experience inside the current level are integer variables that store themselves.
class ExperienceController : public Engine::Asset {
public:
    static void Describe(Engine::Type<ExperienceController>& type);

    /// Adds experience and gains at most one level; at the highest level the experience stays at the
    /// last threshold. Reports the fraction of the current level reached.
    void AddExperience(int count);
    void AddExperience(GameCore::IntVariable* count);

    /// The threshold of the current level.
    int MaxExpbyLevel() const;
    int CurrentExperience() const { return _currentExperience->Value(); }
    bool IsMaxLevel() const { return _playerLevel->Value() >= _maxPlayerLevel->Value(); }

    /// The fraction of the current level after each change, 1 at the highest level.
    Engine::Callback<float> OnExperianceChanged;

private:
    /// Brings a level the thresholds do not cover (an old or edited save) back into their range.
    void KeepLevelInTable();

    Engine::Ref<GameCore::IntVariable> _maxPlayerLevel;
    Engine::Ref<GameCore::IntVariable> _playerLevel;
    Engine::Ref<GameCore::IntVariable> _currentExperience;
    Engine::Ref<GameCore::IntRuntimeSet> _maxExperienceByLevel;
    GameCore::WiredEvent _onLevelUp;
};

}  // namespace QuestEngine
