#pragma once
#include <deque>
#include <functional>

#include "Engine/Core/Component.h"
#include "QuestEngine/Quests/Rewards/RewardInfo.h"

namespace QuestEngine {

/// Pays the reward lines of the kinds it knows, while showing them.
class IRewardResolver {
public:
    virtual ~IRewardResolver() = default;
    virtual void Resolve(RewardCount reward) = 0;
    virtual void Resolve(IRewardInfo* reward) = 0;
    /// True while a line it took is not yet paid.
    virtual bool Resolving() const = 0;
};

/// A resolver that pays one line at a time: a line it takes while busy (a gift during a mission's
/// payment) waits for the ones before it instead of replacing them.
class QueuedRewardResolver : public Engine::Component, public IRewardResolver {
public:
    bool Resolving() const override { return _resolving; }

protected:
    /// Starts paying now, or once the lines taken before are paid.
    void Accept(std::function<void()> start);
    /// The current line is paid; the next waiting one starts.
    void Finish();

private:
    bool _resolving = false;
    std::deque<std::function<void()>> _waiting;
};

}  // namespace QuestEngine
