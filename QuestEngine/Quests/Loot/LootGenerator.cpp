/*
 * Counts up on a timer and pays the whole count out when the player enters. Woken restores the
 * count, StartGenereting starts the timer and allows payment, and Destroyed saves what is left.
 */
#include "QuestEngine/Quests/Loot/LootGenerator.h"

#include "Engine/Flow/Wait.h"
#include "Engine/Runtime/Runtime.h"

namespace QuestEngine {

void LootGenerator::Describe(Engine::Type<LootGenerator>& type) {
    type.Field("_timeRate", &LootGenerator::_timeRate)
        .Field("_countByRate", &LootGenerator::_countByRate)
        .Field("_reward", &LootGenerator::_reward)
        .Field("_onGetReward", &LootGenerator::_onGetReward)
        .Field("_onCountChanged", &LootGenerator::_onCountChanged)
        .Operation("StartGenereting", &LootGenerator::StartGenereting)
        .Operation("OnPlayerEnter", &LootGenerator::OnPlayerEnter)
        .Operation("Boost", &LootGenerator::Boost);
}

std::string LootGenerator::Key() const {
    // An entity named Farm uses "AccumulatedCount.Farm", so entities sharing a name share one
    // stored count.
    return "AccumulatedCount." + GetEntity().Name();
}

void LootGenerator::Woken() {
    _accumulatedCount = Engine::Runtime::Current().GetSettings().GetInt(Key());
    _onCountChanged.Invoke(_accumulatedCount);
}

void LootGenerator::StartGenereting() {
    _canGetLoot = true;
    // Without this stop, a second start would leave two loops adding to the same count.
    StopRoutine(_timer);
    _timer = StartRoutine(Generate());
}

Engine::Routine LootGenerator::Generate() {
    while (true) {
        co_await Engine::Seconds(_timeRate);
        _accumulatedCount += _countByRate;
        _onCountChanged.Invoke(_accumulatedCount);
    }
}

void LootGenerator::OnPlayerEnter() {
    // A restored count is not paid until StartGenereting has run.
    if (!_canGetLoot || _accumulatedCount <= 0) return;
    // The reward must carry the count before the event, since handlers receive only its address.
    _reward.Reward().SetCount(_accumulatedCount);
    _onGetReward.Invoke(&_reward);
    _accumulatedCount = 0;
    _onCountChanged.Invoke(0);
}

void LootGenerator::Destroyed() {
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    settings.SetInt(Key(), _accumulatedCount);
    settings.Flush();
    _canGetLoot = false;
    StopRoutine(_timer);
}

}  // namespace QuestEngine
