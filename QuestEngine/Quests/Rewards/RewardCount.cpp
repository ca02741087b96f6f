/*
 * Holds a number of units of one reward kind and derives icons, text and scaled lines from it.
 * Code that needs the kind goes through Reward(), which resolves the authored object on first use
 * and keeps the result; that is why Icon, Double and Half are not const.
 */
#include "QuestEngine/Quests/Rewards/RewardCount.h"

#include <cmath>

#include "GameCore/Foundation/Debug/ValueText.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace QuestEngine {

void RewardCount::Describe(Engine::Type<RewardCount>& type) {
    type.Field("_count", &RewardCount::_count).Field("_rewardObject", &RewardCount::_rewardObject);
}

RewardCount::RewardCount(IRewardType* reward, int count) : _count(count), _reward(reward) {}

IRewardType* RewardCount::Reward() {
    // A failed lookup leaves _reward null, so the next call tries again; only a found kind is
    // kept.
    if (!_reward) _reward = GameCore::EngineExtensions::GetInerfaceType<IRewardType>(_rewardObject.Get());
    return _reward.Get();
}

RewardIcons RewardCount::Icon() {
    IRewardType* reward = Reward();
    return reward ? reward->Icon() : RewardIcons{};
}

std::string RewardCount::Description() {
    return std::to_string(_count);
}

namespace {
// Halves go to the even neighbour, as the stored rewards were made with.
int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; half to even is the default one, and this
    // relies on it.
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

RewardCount RewardCount::Double() {
    IRewardType* reward = Reward();
    // A line without a kind keeps its count, as the factor is then 1. The new line carries the
    // resolved kind only, and its _rewardObject stays empty.
    return RewardCount(reward, RoundHalfEven((reward ? reward->IncreaceMultiplayer() : 1.0) * _count));
}

RewardCount RewardCount::Half() {
    // 5 gives 2.5 and becomes 2, 7 gives 3.5 and becomes 4, and a single unit becomes 0.
    return RewardCount(Reward(), RoundHalfEven(_count * 0.5));
}

bool RewardCount::operator==(const RewardCount& other) const {
    return _count == other._count && _reward.Get() == other._reward.Get() &&
           _rewardObject.Get() == other._rewardObject.Get();
}

std::string PayloadText(const RewardCount& reward) {
    // Works on a copy because Reward() may store the kind it finds, which a const line does not
    // allow.
    RewardCount line(reward);
    return std::to_string(line.Count()) + " " +
           GameCore::ObjectText(dynamic_cast<Engine::Object*>(line.Reward()));
}

}  // namespace QuestEngine
