/*
 * Adds experience, raises the level when its threshold is met and tells listeners how full the
 * level is. AddExperience first pulls the level into the table's range, because MaxExpbyLevel
 * indexes the table by level.
 */
#include "QuestEngine/World/Level/ExperienceController.h"

#include <algorithm>

#include "GameCore/Foundation/Variables/IntegerMath.h"

namespace QuestEngine {

void ExperienceController::Describe(Engine::Type<ExperienceController>& type) {
    using Self = ExperienceController;
    type.Field("_maxPlayerLevel", &Self::_maxPlayerLevel)
        .Field("_playerLevel", &Self::_playerLevel)
        .Field("_currentExperience", &Self::_currentExperience)
        .Field("_maxExperienceByLevel", &Self::_maxExperienceByLevel)
        .Field("_onLevelUp", &Self::_onLevelUp)
        .Operation("AddExperience", static_cast<void (Self::*)(int)>(&Self::AddExperience))
        .Operation("AddExperience", static_cast<void (Self::*)(GameCore::IntVariable*)>(&Self::AddExperience))
        .Property("MaxExpbyLevel", &Self::MaxExpbyLevel)
        .Property("CurrentExperience", &Self::CurrentExperience)
        .Property("IsMaxLevel", &Self::IsMaxLevel);
}

int ExperienceController::MaxExpbyLevel() const {
    // Levels count from 1 and table entries from 0, so level 3 reads entry 2.
    return (*_maxExperienceByLevel)[_playerLevel->Value() - 1];
}

void ExperienceController::KeepLevelInTable() {
    const int highest = std::max(1, _maxExperienceByLevel->Count());
    const int level = _playerLevel->Value();
    // With ten thresholds, level 14 becomes 10 and level 0 becomes 1; a level in range is not
    // written again.
    if (level < 1 || level > highest) _playerLevel->SetValue(std::clamp(level, 1, highest));
}

void ExperienceController::AddExperience(int count) {
    KeepLevelInTable();
    int experience = GameCore::IntegerMath::Add(_currentExperience->Value(), count);
    if (!IsMaxLevel() && experience >= MaxExpbyLevel()) {
        // Taken before the level rises, since MaxExpbyLevel would then give the next threshold.
        // With thresholds {100, 250, 400}, level 1 and 90 experience, adding 30 gives level 2 with
        // 20 left. Listeners of _onLevelUp see the new level but still the old stored experience.
        const int threshold = MaxExpbyLevel();
        _playerLevel->SetValue(_playerLevel->Value() + 1);
        _onLevelUp.Invoke();
        experience -= threshold;
    }
    if (IsMaxLevel()) experience = _maxExperienceByLevel->Last();
    _currentExperience->SetValue(experience);
    const float fraction =
        IsMaxLevel() ? 1.0f
                     : static_cast<float>(_currentExperience->Value()) / static_cast<float>(MaxExpbyLevel());
    OnExperianceChanged.Invoke(fraction);
}

void ExperienceController::AddExperience(GameCore::IntVariable* count) {
    AddExperience(GameCore::Checked(count).Value());
}

}  // namespace QuestEngine
