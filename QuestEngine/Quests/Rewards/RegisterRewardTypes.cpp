/*
 * Makes the reward types available to data by name: the icon size enum, reward kinds and lines,
 * their views, the resolvers that pay them out, and the runtime set and events built around them.
 * A type's registered name is a separate string, so it stays the same when the C++ class is
 * renamed.
 */
#include "QuestEngine/Quests/Rewards/RegisterRewardTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Rewards/MissionMiniBoxExperianceAnimation.h"
#include "QuestEngine/Quests/Rewards/RewardAnimation.h"
#include "QuestEngine/Quests/Rewards/RewardResolver.h"
#include "QuestEngine/Quests/Rewards/RewardSets.h"
#include "QuestEngine/Quests/Rewards/RewardViews.h"

namespace QuestEngine {

void RegisterRewardTypes() {
    using Engine::Register;
    // The enumerators are listed by hand, so a new icon size needs its own pair here before data
    // can use its name. The same enum keys the icon maps and the _iconType fields of the views and
    // of RewardAnimation.
    Engine::Enums::Add<RewardIconType>("RewardIconType",
                                       {{"Middle", RewardIconType::Middle}, {"Big", RewardIconType::Big}});
    Register<RewardIconData>("QuestEngine.RewardIconData");
    Register<ARewardKind>("QuestEngine.ARewardKind");
    Register<RewardType>("QuestEngine.RewardType");
    Register<UIReward>("QuestEngine.UIReward");
    Register<ExperienceRewardType>("QuestEngine.ExperienceRewardType");
    Register<RewardCount>("QuestEngine.RewardCount");
    Register<RewardInfo>("QuestEngine.RewardInfo");
    Register<RewardInfoAssetDecorator>("QuestEngine.RewardInfoAssetDecorator");
    Register<RewardData>("QuestEngine.RewardData");
    Register<RewardView>("QuestEngine.RewardView");
    Register<RewardIcon>("QuestEngine.RewardIcon");
    Register<RewardCountProvider>("QuestEngine.RewardCountProvider");
    Register<RewardedButton>("QuestEngine.RewardedButton");
    Register<RewardResolver>("QuestEngine.RewardResolver");
    // These two resolvers share the base QueuedRewardResolver, which gets no name of its own here.
    // Each describes its own fields and offers the operations Resolve, for an IRewardInfo, and
    // ResolveCount, for a RewardCount.
    Register<RewardAnimation>("QuestEngine.RewardAnimation");
    Register<MissionMiniBoxExperianceAnimation>("QuestEngine.MissionMiniBoxExperianceAnimation");
    Register<RewardCountRuntimeSet>("QuestEngine.RewardCountRuntimeSet");
    Register<RewardsCountIsEmpty>("QuestEngine.RewardsCountIsEmpty");
    // Event and listener are separate types with separate names, one pair for RewardCount and one
    // for IRewardInfo.
    Register<GameEventRewardCount>("QuestEngine.GameEventRewardCount");
    Register<GameEventListenerRewardCount>("QuestEngine.GameEventListenerRewardCount");
    Register<GameEventIRewardInfo>("QuestEngine.GameEventIRewardInfo");
    Register<GameEventListenerIRewardInfo>("QuestEngine.GameEventListenerIRewardInfo");
}

}  // namespace QuestEngine
