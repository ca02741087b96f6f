#pragma once
#include "Engine/Core/Entity.h"
#include "Engine/Flow/Routine.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/SceneLoading/Progressors.h"
#include "QuestEngine/Quests/Rewards/RewardResolvers.h"

namespace QuestEngine {

/// Pays experience by draining the mission box's bar, one step per unit; the scene credits the
/// experience through the step events.
class MissionMiniBoxExperianceAnimation : public QueuedRewardResolver {
public:
    static void Describe(Engine::Type<MissionMiniBoxExperianceAnimation>& type);

    void Woken() override;
    void Resolve(RewardCount reward) override;
    void Resolve(IRewardInfo* reward) override;

private:
    Engine::Routine Drain(int count);

    Engine::Ref<Engine::Entity> _progressHolder;
    Engine::Ref<IPorgressor> _progress;
    float _duration = 3;
    GameCore::WiredEvent onStartStep;
    GameCore::WiredEvent onEndStep;
    GameCore::WiredEvent onComplete;
};

}  // namespace QuestEngine
