#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Asset.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "GameCore/Foundation/Selectors/TypeData.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/RectTransformVariable.h"

namespace QuestEngine {

/// The size class of a reward icon.
enum class RewardIconType { Middle = 0, Big = 1 };

using RewardIcons = std::map<RewardIconType, Engine::Sprite*>;
/// The authored form of the icon dictionary: one pair per size class.
using RewardIconData = GameCore::TypeData<RewardIconType, Engine::Ref<Engine::Sprite>>;

/// A line shown in a mission offer.
class IMissionInfo {
public:
    virtual ~IMissionInfo() = default;
    virtual RewardIcons Icon() = 0;
    virtual std::string Description() = 0;
};

class IMissionInfoView {
public:
    virtual ~IMissionInfoView() = default;
    virtual void Init(IMissionInfo* missionInfo) = 0;
};

/// A kind of reward: its icons, its doubling factor and the counter it credits.
class IRewardType {
public:
    virtual ~IRewardType() = default;
    virtual RewardIcons Icon() = 0;
    virtual float IncreaceMultiplayer() = 0;
    virtual void GetReward(int rewardValue) = 0;
};

/// The shared base of the three kinds: the icons and the doubling factor, authored.
class ARewardKind : public Engine::Asset, public IRewardType {
public:
    static void Describe(Engine::Type<ARewardKind>& type);

    RewardIcons Icon() override;
    float IncreaceMultiplayer() override { return _increaceMultiplayer; }

protected:
    std::vector<RewardIconData> _icon;
    float _increaceMultiplayer = 2;
};

/// Credits a counter such as the coin balance.
class RewardType : public ARewardKind {
public:
    static void Describe(Engine::Type<RewardType>& type);
    void GetReward(int rewardValue) override;

private:
    Engine::Ref<GameCore::IntVariable> _countVariable;
};

/// A counter shown in the interface: paid by icons that fly to `Target`.
class UIReward : public ARewardKind {
public:
    static void Describe(Engine::Type<UIReward>& type);
    void GetReward(int rewardValue) override;
    Engine::AudioClip* OnGetSound() const { return _onGetSound.Get(); }
    Engine::RectTransform* Target();

private:
    Engine::Ref<Engine::AudioClip> _onGetSound;
    Engine::Ref<GameCore::IntVariable> _count;
    Engine::Ref<GameCore::RectTransformVariable> _target;
};

/// Credits the player's experience.
class ExperienceRewardType : public ARewardKind {
public:
    static void Describe(Engine::Type<ExperienceRewardType>& type);
    void GetReward(int rewardValue) override;

private:
    Engine::Ref<GameCore::IntVariable> _experience;
};

}  // namespace QuestEngine
