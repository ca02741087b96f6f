/*
 * Plays an experience reward as a bar emptying from full in equal steps, with wired events around
 * each step. Both Resolve overloads end in one that ignores other reward kinds and queues the work
 * through Accept. When its turn comes, Drain runs as a routine and calls Finish at the end to give
 * the turn up.
 */
#include "QuestEngine/Quests/Rewards/MissionMiniBoxExperianceAnimation.h"

#include "Engine/Flow/Tween.h"
#include "Engine/Flow/Wait.h"

namespace QuestEngine {

void MissionMiniBoxExperianceAnimation::Describe(Engine::Type<MissionMiniBoxExperianceAnimation>& type) {
    type.Field("_progressHolder", &MissionMiniBoxExperianceAnimation::_progressHolder)
        .Field("_duration", &MissionMiniBoxExperianceAnimation::_duration)
        .Field("onStartStep", &MissionMiniBoxExperianceAnimation::onStartStep)
        .Field("onEndStep", &MissionMiniBoxExperianceAnimation::onEndStep)
        .Field("onComplete", &MissionMiniBoxExperianceAnimation::onComplete)
        .Operation("Resolve", static_cast<void (MissionMiniBoxExperianceAnimation::*)(IRewardInfo*)>(
                                  &MissionMiniBoxExperianceAnimation::Resolve))
        .Operation("ResolveCount", static_cast<void (MissionMiniBoxExperianceAnimation::*)(RewardCount)>(
                                       &MissionMiniBoxExperianceAnimation::Resolve));
}

void MissionMiniBoxExperianceAnimation::Woken() {
    // Looked up once, on waking. With no holder the bar stays null, and Drain still keeps its
    // timing and raises its events.
    _progress = _progressHolder ? _progressHolder->GetComponent<IPorgressor>() : nullptr;
}

void MissionMiniBoxExperianceAnimation::Resolve(RewardCount reward) {
    if (!dynamic_cast<ExperienceRewardType*>(reward.Reward())) return;
    const int count = reward.Count();
    Accept([this, count] {
        // A count of 0 must not reach Drain, which divides by it. The completion event and Finish
        // still run, so listeners are told and the queue is not held up.
        if (count == 0) {
            onComplete.Invoke();
            Finish();
            return;
        }
        StartRoutine(Drain(count));
    });
}

void MissionMiniBoxExperianceAnimation::Resolve(IRewardInfo* reward) {
    // The count is read here, before the turn comes, so later changes to the reward do not alter
    // the number of steps.
    if (reward) Resolve(reward->Reward());
}

Engine::Routine MissionMiniBoxExperianceAnimation::Drain(int count) {
    const float step = 1.0f / static_cast<float>(count);
    if (_progress) _progress->SetValue(1);
    // The whole drain takes _duration whatever the count: 3 seconds and 6 units give steps of 1/6
    // of the bar, 0.5 seconds each.
    const float stepTime = _duration * step;
    for (int i = 0; i < count; ++i) {
        onStartStep.Invoke();
        const float from = _progress ? _progress->Value() : 0;
        Engine::Ref<IPorgressor> progress = _progress;
        Engine::Tweens::Value(from, from - step, stepTime, [progress](float value) {
            if (progress) progress->SetValue(value);
        }).OnComplete([this] {
              onEndStep.Invoke();
          }).SetTarget(*this);
        co_await Engine::Seconds(stepTime);
    }
    // The last tween and the last wait have the same length, so the extra frame leaves room for
    // the final onEndStep before onComplete.
    co_await Engine::NextFrame();
    onComplete.Invoke();
    Finish();
}

}  // namespace QuestEngine
