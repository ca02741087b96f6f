#pragma once
#include "QuestEngine/Quests/Rewards/RewardKinds.h"

namespace QuestEngine {

/// Something a mission asks of the player, shown in its offer with an icon and a text. It only
/// informs: nothing refuses a start because of it.
class IRequirement : public IMissionInfo {
public:
    /// Read from the live values at every call.
    virtual bool IsSatisfied() const = 0;
};

}  // namespace QuestEngine
