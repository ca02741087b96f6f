#pragma once
#include <functional>
#include <stack>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/Tween.h"
#include "GameCore/Foundation/Events/GameEvents.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Services/Audio/SoundPitcher.h"
#include "GameCore/Services/Pool/PoolObject.h"
#include "QuestEngine/Quests/Rewards/RewardResolvers.h"

namespace QuestEngine {

/// Pays interface rewards (coins and the like) by flying icons: up to ten pop up round the centre of
/// this element, then fly one after another to the kind's target, each crediting its share as it
/// lands, so the balance counts up on screen.
class RewardAnimation : public QueuedRewardResolver {
public:
    static void Describe(Engine::Type<RewardAnimation>& type);

    static constexpr int MAX_COUNT_ICONS = 10;

    /// A line of another kind, or of nothing to pay, is passed over.
    void Resolve(RewardCount reward) override;
    void Resolve(IRewardInfo* reward) override;
    /// Throws std::invalid_argument "Not Reward Count" for a line of count 0.
    void Play(RewardCount reward, std::function<void()> onCopleteAnimation);
    void Disabled() override;

    RewardIconType _iconType = RewardIconType::Big;
    GameCore::FloatReference _oneCountSpawnDuration{2};
    GameCore::FloatReference _oneCountMoveDuration{0.5f};
    int countIcons = 0;
    Engine::Ref<Engine::Entity> back;
    Engine::Ref<SoundPitcher> _pitcher;
    Engine::Ref<GameCore::GameEventAudioClip> _playSound;
    GameCore::FloatReference _spawnDuration{0.1f};
    Engine::Ease easeSpawn = Engine::Ease::OutElastic;
    Engine::Ref<Engine::AudioClip> _spawnSound;
    Engine::Ref<GameCore::PoolObject> _lootIconPoolObject;
    GameCore::FloatReference _moveDuration{0.15f};
    Engine::Ease easeMove = Engine::Ease::InExpo;
    Engine::Ref<Engine::AudioClip> _moveSound;
    float _endSize = 64;
    GameCore::WiredEvent _onCompleteAnimation;

    const std::vector<glm::vec2>& Points() const { return _points; }
    const std::vector<int>& RewardsValues() const { return _rewardsValues; }

private:
    /// Shows a line once it is this resolver's turn.
    void Begin(RewardCount reward, std::function<void()> onComplete);
    void Prepare(RewardCount& reward);
    void Show();
    void Fly();
    void Complete();
    void PlaySound(Engine::AudioClip* clip);

    std::vector<glm::vec2> _points;
    std::vector<int> _rewardsValues;
    std::stack<Engine::Ref<Engine::Entity>> _spawnedIcons;
    std::function<void()> _onCompleteAnimationAction;
    Engine::Ref<UIReward> _currentReward;
    Engine::TweenHandle _scaleIconTween;
    float _iconSize = 0;
    Engine::Sprite* _sprite = nullptr;
};

}  // namespace QuestEngine
