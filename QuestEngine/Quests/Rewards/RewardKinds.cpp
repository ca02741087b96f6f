/*
 * Turns a paid reward amount into a change of a game variable. The three kinds differ in which
 * variable they hold, and their GetReward methods all end in the same Add helper; the icons come
 * from the shared base, which rebuilds its map from the authored pairs on every call.
 */
#include "QuestEngine/Quests/Rewards/RewardKinds.h"

namespace QuestEngine {

namespace {
// Through Value, so the variable's callback and wired event run and a savable one stores itself.
void Add(GameCore::IntVariable* variable, int amount) {
    // With 10 stored and an amount of 5, SetValue receives 15; an unset variable drops the amount
    // without an error.
    if (variable) variable->SetValue(variable->Value() + amount);
}
}  // namespace

void ARewardKind::Describe(Engine::Type<ARewardKind>& type) {
    type.Field("_icon", &ARewardKind::_icon).Operation("GetReward", &ARewardKind::GetReward);
}

RewardIcons ARewardKind::Icon() {
    RewardIcons icons;
    // When two pairs share a size class the later one wins, and a class without a pair gets no
    // entry.
    for (const auto& pair : _icon)
        icons[pair.type] = pair.data.Get();
    return icons;
}

void RewardType::Describe(Engine::Type<RewardType>& type) {
    type.Base<ARewardKind>()
        .Field("_countVariable", &RewardType::_countVariable)
        .Field("_increaceMultiplayer", &RewardType::_increaceMultiplayer);
}

void RewardType::GetReward(int rewardValue) {
    Add(_countVariable.Get(), rewardValue);
}

void UIReward::Describe(Engine::Type<UIReward>& type) {
    type.Base<ARewardKind>()
        .Field("_onGetSound", &UIReward::_onGetSound)
        .Field("_count", &UIReward::_count)
        .Field("_target", &UIReward::_target)
        .Field("_increaceMultiplayer", &UIReward::_increaceMultiplayer);
}

void UIReward::GetReward(int rewardValue) {
    Add(_count.Get(), rewardValue);
}

Engine::RectTransform* UIReward::Target() {
    return _target ? _target->Value().Get() : nullptr;
}

void ExperienceRewardType::Describe(Engine::Type<ExperienceRewardType>& type) {
    type.Base<ARewardKind>()
        .Field("_experience", &ExperienceRewardType::_experience)
        .Field("_increaceMultiplayer", &ExperienceRewardType::_increaceMultiplayer);
}

void ExperienceRewardType::GetReward(int rewardValue) {
    Add(_experience.Get(), rewardValue);
}

}  // namespace QuestEngine
