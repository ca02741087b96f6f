/*
 * Shows the rewards of a won mission and pays them out, doubled or not. OnMissionSuccess copies
 * the lines into _rewards and builds views for them; OnDoubleReward updates both after an
 * advertisement, and OnGetReward sends _rewards to the resolver and clears the views. All three
 * end the subscription that waits for an advertisement, so that a late load cannot bring the
 * double button back for an earlier offer.
 */
#include "QuestEngine/Quests/Screens/LevelCompletePopup.h"

#include "Engine/Flow/Wait.h"
#include "Engine/Flow/Watch.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Utilities/TransformExtensions.h"

namespace QuestEngine {

// Data may call: OnMissionSuccess(mission), OnDoubleReward, OnGetReward, RefreshRewardsLayout.
void LevelCompletePopup::Describe(Engine::Type<LevelCompletePopup>& type) {
    type.Field("_ads", &LevelCompletePopup::_ads)
        .Field("_rewards", &LevelCompletePopup::_rewards)
        .Field("_rewardViewTemplate", &LevelCompletePopup::_rewardViewTemplate)
        .Field("_rewardsParent", &LevelCompletePopup::_rewardsParent)
        .Field("_doubleRewardButton", &LevelCompletePopup::_doubleRewardButton)
        .Field("_rewardResovlver", &LevelCompletePopup::_rewardResovlver)
        .Field("_noads", &LevelCompletePopup::_noads)
        .Operation("OnMissionSuccess", &LevelCompletePopup::OnMissionSuccess)
        .Operation("OnDoubleReward", &LevelCompletePopup::OnDoubleReward)
        .Operation("OnGetReward", &LevelCompletePopup::OnGetReward)
        .Operation("RefreshRewardsLayout", &LevelCompletePopup::RefreshRewardsLayout);
}

void LevelCompletePopup::OnMissionSuccess(IMission* mission) {
    if (!mission) return;
    // Read inside the success event, after the mission stored it: a repeat win shows halves.
    _rewards = mission->Rewards();
    // With the no-ads flag set the doubling needs no advertisement and happens before the views
    // below are built, so those show the doubled lines from the start.
    if (_noads && _noads->Value()) {
        EndAdsWatch();
        HideDoubleButton();
        DoubleRewards();
    } else {
        EndAdsWatch();
        // The callbacks hold references of their own and test them on use, so a destroyed listener
        // or button is passed over.
        Engine::Ref<ADListener> ads = _ads;
        Engine::Ref<Engine::Entity> button = _doubleRewardButton;
        // Polls each frame until the listener reports a loaded advertisement; First then limits
        // the subscription to one activation of the button.
        _waitAdsDispossable = Engine::Watch::EveryFrame(this,
                                                        [ads] {
                                                            ADListener* listener = ads.Get();
                                                            return listener && listener->IsLoaded();
                                                        })
                                  .Where([](const bool& loaded) { return loaded; })
                                  .First()
                                  .Subscribe([button] {
                                      if (Engine::Entity* entity = button.Get()) entity->SetActive(true);
                                  });
    }
    if (!_rewardsParent || !_rewardViewTemplate) return;
    Engine::Entity& parent = _rewardsParent->GetEntity();
    for (RewardCount& line : _rewards) {
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(*_rewardViewTemplate, &parent);
        RewardView* view = copy.GetComponent<RewardView>();
        // Added even when null, so that index i here still matches line i of _rewards when the
        // amounts are redrawn. Rows are appended, and OnGetReward is what empties the list.
        _rewardViews.emplace_back(view);
        if (view) view->Init(line);
    }
}

void LevelCompletePopup::OnDoubleReward() {
    EndAdsWatch();
    HideDoubleButton();
    if (!_ads) return;
    Engine::Ref<LevelCompletePopup> self(this);
    // Runs only for an advertisement watched to the end.
    _ads->Show([self] {
        LevelCompletePopup* popup = self.Get();
        if (!popup) return;
        // Refresh may have left the time scale at 0.
        Engine::Time::SetTimeScale(1);
        popup->DoubleRewards();
        for (size_t i = 0; i < popup->_rewardViews.size() && i < popup->_rewards.size(); ++i) {
            if (RewardView* view = popup->_rewardViews[i].Get()) view->Init(popup->_rewards[i]);
        }
    });
}

void LevelCompletePopup::OnGetReward() {
    // The resolver takes its own copy of the lines, so clearing the popup below does not affect
    // the payment.
    if (_rewardResovlver) _rewardResovlver->ResolveRewards(_rewards);
    EndAdsWatch();
    HideDoubleButton();
    // A pause still on its way would stop the game behind a popup that is gone.
    StopAllRoutines();
    if (_rewardsParent) GameCore::TransformExtensions::DestroyAllChilds(_rewardsParent->GetTransform());
    _rewardViews.clear();
}

void LevelCompletePopup::RefreshRewardsLayout() {
    StartRoutine(Refresh());
}

Engine::Routine LevelCompletePopup::Refresh() {
    // Switching the layout group off and on again makes it arrange the rows anew; the real-time
    // waits also elapse while the time scale is 0.
    if (_rewardsParent) _rewardsParent->SetEnabled(false);
    co_await Engine::RealSeconds(0.1f);
    if (_rewardsParent) _rewardsParent->SetEnabled(true);
    co_await Engine::RealSeconds(0.1f);
    Engine::Time::SetTimeScale(0);
}

void LevelCompletePopup::EndAdsWatch() {
    _waitAdsDispossable.Dispose();
}

void LevelCompletePopup::HideDoubleButton() {
    if (_doubleRewardButton) _doubleRewardButton->SetActive(false);
}

void LevelCompletePopup::DoubleRewards() {
    for (RewardCount& line : _rewards)
        line = line.Double();
}

}  // namespace QuestEngine
