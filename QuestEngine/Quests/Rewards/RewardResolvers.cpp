/*
 * Serialises payments: Accept runs or queues a start function, and Finish launches the next.
 */
#include "QuestEngine/Quests/Rewards/RewardResolvers.h"

namespace QuestEngine {

void QueuedRewardResolver::Accept(std::function<void()> start) {
    if (_resolving) {
        _waiting.push_back(std::move(start));
        return;
    }
    _resolving = true;
    start();
}

void QueuedRewardResolver::Finish() {
    if (_waiting.empty()) {
        _resolving = false;
        return;
    }
    std::function<void()> next = std::move(_waiting.front());
    // Removed before it runs, since next may itself call Finish.
    _waiting.pop_front();
    next();
}

}  // namespace QuestEngine
