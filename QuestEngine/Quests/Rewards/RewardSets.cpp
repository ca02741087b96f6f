/*
 * Gives the emptiness condition its set, throwing std::logic_error when none is assigned.
 */
#include "QuestEngine/Quests/Rewards/RewardSets.h"

#include <stdexcept>

namespace QuestEngine {

const GameCore::RuntimeSet<RewardCount>& RewardsCountIsEmpty::set() const {
    if (!_set) throw std::logic_error("RewardsCountIsEmpty has no set");
    return *_set;
}

}  // namespace QuestEngine
