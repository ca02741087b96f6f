#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Flow/Routine.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/Quests/Rewards/RewardEvents.h"

namespace QuestEngine {

/// Accumulates a count over time and pays it as a reward when the player walks in. The count is
/// kept under "AccumulatedCount." and the entity's name when the generator goes.
class LootGenerator : public Engine::Component {
public:
    static void Describe(Engine::Type<LootGenerator>& type);

    void Woken() override;
    void Destroyed() override;
    void StartGenereting();
    void OnPlayerEnter();
    void Boost() { _countByRate *= 2; }
    int AccumulatedCount() const { return _accumulatedCount; }

private:
    Engine::Routine Generate();
    std::string Key() const;

    float _timeRate = 1;
    int _countByRate = 1;
    RewardInfo _reward;
    WiredEventIRewardInfo _onGetReward;
    GameCore::WiredEventInt _onCountChanged;
    Engine::RoutineHandle _timer;
    int _accumulatedCount = 0;
    bool _canGetLoot = false;
};

}  // namespace QuestEngine
