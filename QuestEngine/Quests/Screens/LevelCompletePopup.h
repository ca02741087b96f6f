#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Flow/Subscription.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/LayoutGroup.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"
#include "QuestEngine/Quests/Missions/IMission.h"
#include "QuestEngine/Quests/Rewards/RewardResolver.h"
#include "QuestEngine/Quests/Rewards/RewardViews.h"

namespace QuestEngine {

/// The mission-complete popup: the rewards of the mission just won, a button that doubles them once
/// after a rewarded advertisement, and the take button that hands them to the payer.
///
/// The clock: the layout refresh stops the game behind the popup, and only a watched advertisement
/// starts it again here; whatever closes the popup otherwise has to set the time scale back itself.
class LevelCompletePopup : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelCompletePopup>& type);

    void OnMissionSuccess(IMission* mission);
    void OnDoubleReward();
    void OnGetReward();
    /// Lays the rewards out again, then pauses the game, all in real time.
    void RefreshRewardsLayout();

    const std::vector<RewardCount>& Rewards() const { return _rewards; }

private:
    void EndAdsWatch();
    void HideDoubleButton();
    void DoubleRewards();
    Engine::Routine Refresh();

    Engine::Ref<ADListener> _ads;
    Engine::Subscription _waitAdsDispossable;
    std::vector<RewardCount> _rewards;
    Engine::Ref<Engine::Entity> _rewardViewTemplate;
    Engine::Ref<Engine::GridLayoutGroup> _rewardsParent;
    Engine::Ref<Engine::Entity> _doubleRewardButton;
    Engine::Ref<RewardResolver> _rewardResovlver;
    Engine::Ref<GameCore::BoolVariable> _noads;
    std::vector<Engine::Ref<RewardView>> _rewardViews;
};

}  // namespace QuestEngine
