#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Selectable.h"
#include "QuestEngine/Quests/Rewards/RewardEvents.h"

namespace QuestEngine {

/// Shows a reward line: its icon of one size class and its count.
class RewardView : public Engine::Component, public IMissionInfoView {
public:
    static void Describe(Engine::Type<RewardView>& type);

    void Init(RewardCount& reward);
    /// Shows reward lines only; other infos are not this view's.
    void Init(IMissionInfo* info) override;

private:
    RewardIconType _iconType = RewardIconType::Middle;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _count;
};

/// "<sprite name=TAG> <sprite name=plus> COUNT".
class RewardIcon : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardIcon>& type);

    void Init(std::string tag, int count);

private:
    Engine::Ref<Engine::Label> _text;
};

/// Hands its line to wiring.
class RewardCountProvider : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardCountProvider>& type);

    void Provide() { _onProvideReward.Invoke(_reward); }

private:
    RewardCount _reward;
    WiredEventRewardCount _onProvideReward;
};

/// The button of a rewarded offer: its text and whether it can be pressed.
class RewardedButton : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardedButton>& type);

    void SetText(std::string value);
    bool Interactable() const { return _button && _button->Interactable(); }
    void SetInteractable(bool interactable);
    /// A hook for wiring; does nothing itself.
    void GetReward() {}
    /// Authoring: an unset label comes from the children, an unset button from this entity.
    void Validated() override;

private:
    std::string _format = "{0}";
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Selectable> _button;
};

}  // namespace QuestEngine
