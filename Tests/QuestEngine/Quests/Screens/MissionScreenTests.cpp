#include <gtest/gtest.h>

#include "Engine/Core/Transform.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Missions/MissionKinds.h"
#include "QuestEngine/Quests/Missions/MissionsSystem.h"
#include "QuestEngine/Quests/Rewards/RewardResolvers.h"
#include "QuestEngine/Quests/Screens/FirewortParticleSystem.h"
#include "QuestEngine/Quests/Screens/LevelCompletePopup.h"
#include "QuestEngine/Quests/Screens/MissionPopup.h"
#include "QuestEngine/Quests/Screens/TaskProgressViews.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// Notes the counts of the lines it is asked to pay, and pays at once.
class PaidLines : public Engine::Component, public QuestEngine::IRewardResolver {
public:
    static void Describe(Engine::Type<PaidLines>&) {}
    void Resolve(QuestEngine::RewardCount reward) override { counts.push_back(reward.Count()); }
    // Infos are ignored, so counts holds nothing but the lines the popup pays.
    void Resolve(QuestEngine::IRewardInfo*) override {}
    // Being idle at once means the payer never has to wait for an animation before the next line.
    bool Resolving() const override { return false; }
    std::vector<int> counts;
};

// Two missions for the offer: Fetch asks a level and a herd (no view shows herds) and pays coins and
// experience; Walk asks nothing. The screens follow the mission system; the complete popup pays
// through PaidLines.
const char* scene = R"(
  - name: System
    components:
      - MissionsSystem:
          _onTaskStarted:
            - {target: "/Screens/Row:TaskViewProgressor", call: StartTask}
            - {target: "/Screens/Box:MissionMiniBox", call: StartTask}
          _onTaskFailed: [{target: "/Screens/Failed:MissionFaildPopup", call: OnTaskfailed}]
          _onMissionSuccess: [{target: "/Screens/Complete:LevelCompletePopup", call: OnMissionSuccess}]
  - name: Village
    children:
      - name: Fetch
        components:
          - SequentialMission:
              _id: fetch
              _description: Fetch the bells
              _rewards: [{_count: 5, _rewardObject: $Data/Kinds/Coin}, {_count: 3, _rewardObject: $Data/Kinds/Xp}]
        children:
          - {name: Level, components: [{LevelRequirement: {_playerlevel: $Data/Kinds/Level, _neededLevel: {ConstantValue: 2}}}]}
          - {name: Herd, components: [{AllyCountRequirement: {_allyCount: $Data/Kinds/Level}}]}
          - {name: Bells, active: false, components: [{CollectTask: {_count: 2, _description: Find two bells}}]}
          - {name: Home, active: false, components: [{EmptyTask: {_description: Go home}}]}
      - name: Walk
        components: [{SequentialMission: {_id: walk, _description: Walk, _rewards: [{_rewardObject: $Data/Kinds/Coin}]}}]
        children:
          - {name: Go, active: false, components: [{EmptyTask: {_description: Walk about}}]}
  - name: Templates
    active: false
    children:
      - name: LevelRow
        components: [{LevelRequirementView: {_neededLevel: ., _levelText: .}}, {RectTransform: {}}, {Label: {}}]
      - name: RewardRow
        components: [{RectTransform: {}}, {Label: {}}, {RewardView: {_count: .}}]
  - name: Screens
    components: [{Canvas: {}}]
    children:
      - name: Offer
        components:
          - RectTransform: {}
          - MissionPopup:
              _fullDescriptionTask: Text
              _requrimentViewParent: Requirements
              _requrimentViewFactory: {_providers: [{_template: /Templates/LevelRow}]}
              _rewardParent: Rewards
              _rewardViewTemplate: /Templates/RewardRow
              _taskView: Task
              _onConfirmeMission: [{target: "/System:MissionsSystem", call: StartMission}]
        children:
          - {name: Text, components: [{RectTransform: {}}, {Label: {}}]}
          - {name: Requirements, components: [{RectTransform: {}}]}
          - {name: Rewards, components: [{RectTransform: {}}]}
          - name: Task
            components: [{RectTransform: {}}, {TaskView: {_description: Words, _progress: Progress}}]
            children:
              - {name: Words, components: [{RectTransform: {}}, {Label: {}}]}
              - {name: Progress, components: [{RectTransform: {}}, {Label: {}}]}
      - name: Row
        components: [{RectTransform: {}}, {TaskViewProgressor: {_progressHolder: Bar, _text: Words, _progressText: Count}}]
        children:
          - {name: Bar, components: [{RectTransform: {}}, {Image: {type: Filled}}, {ImageFillProgressor: {_image: .}}]}
          - {name: Words, components: [{RectTransform: {}}, {Label: {}}]}
          - {name: Count, components: [{RectTransform: {}}, {Label: {}}]}
      - name: Box
        components: [{RectTransform: {}}, {MissionMiniBox: {_progressHolder: Bar, _text: Words, _progressText: Count}}]
        children:
          - {name: Bar, components: [{RectTransform: {}}, {Image: {type: Filled}}, {ImageFillProgressor: {_image: .}}]}
          - {name: Words, components: [{RectTransform: {}}, {Label: {}}]}
          - {name: Count, components: [{RectTransform: {}}, {Label: {}}]}
      - name: Failed
        components: [{RectTransform: {}}, {Label: {}}, {MissionFaildPopup: {_reasonFailed: .}}]
      - name: Complete
        components:
          - RectTransform: {}
          - LevelCompletePopup:
              _ads: $Data/Kinds/Ads
              _rewardViewTemplate: /Templates/RewardRow
              _rewardsParent: Grid
              _doubleRewardButton: Double
              _rewardResovlver: /Payer
              _noads: $Data/Kinds/NoAds
        children:
          - {name: Grid, components: [{RectTransform: {}}, {GridLayoutGroup: {}}]}
          - {name: Double, active: false, components: [{RectTransform: {}}]}
  - name: Payer
    components: [{PaidLines: {}}, {RewardResolver: {_rewardResolverHolders: [.]}}]
)";

class MissionScreenTest : public QuestTest {
protected:
    MissionScreenTest() {
        static bool registered = false;
        // std::exchange returns the old flag and sets it in one step, so only the first fixture of
        // the process registers the type.
        if (!std::exchange(registered, true)) Engine::Register<PaidLines>("PaidLines");
        // One key with one English text: index 0 picks the first item, so WalkTooSlow reads as You
        // dawdled.
        Write("Data/LocalizationManager.yaml", R"(
GameCore.LocalizationManager:
  Languges: [English]
  keys: [{key: WalkTooSlow, index: 0}]
  translations: [{Lang: English, Items: [You dawdled]}]
)");
        // A started mission reports the player's gender.
        Write("Data/Player.yaml", "assets:\n  Name: {StringVariable: {}}\n  Gender: {GenderVariable: {}}\n");
        Write("Data/PlayerInfo.yaml",
              "PlayerInfo: {_palyerName: $Data/Player/Name, _palyerGender: $Data/Player/Gender}");
        // Level starts at 1, below the 2 that Fetch asks for, so its requirement is shown as
        // unmet. Coin and Xp are separate kinds that count into the same variable.
        Write("Data/Kinds.yaml", R"(
assets:
  Level: {IntVariable: {defaultValue: 1}}
  Coins: {IntVariable: {}}
  NoAds: {BoolVariable: {}}
  Ads: {DummyADListener: {}}
  Coin: {RewardType: {_countVariable: $Data/Kinds/Coins}}
  Xp: {RewardType: {_countVariable: $Data/Kinds/Coins}}
)");
    }
    void Open(bool saved = false, const std::string& ads = "$Data/Kinds/Ads") {
        std::string entities = scene;
        // 15 is the length of the reference being replaced. The search must succeed, since replace
        // throws when given npos as its position.
        entities.replace(entities.find("$Data/Kinds/Ads"), 15, ads);
        Run(entities, saved);
        Frames(1);
    }
    QuestEngine::IMission& Mission(const std::string& name) {
        return *At("/Village/" + name).GetComponent<QuestEngine::IMission>();
    }
    QuestEngine::ITask& Task(const std::string& path) {
        return *At("/Village/" + path).GetComponent<QuestEngine::ITask>();
    }
    std::string Text(const std::string& path) { return On<Engine::Label>(path).Text(); }
    // The texts of the live children of an entity, in order.
    Strings Texts(const std::string& path) {
        Strings texts;
        // A destroyed child can still be in the list until a frame has run, so it is skipped. Each
        // live child must carry a Label, because the pointer is used unchecked.
        for (const auto& child : At(path).Children())
            if (!child->IsDestroyed()) texts.push_back(child->GetComponent<Engine::Label>()->Text());
        return texts;
    }
    // One frame runs after the offer is shown, so the views are read in a settled state.
    void Offer(const std::string& mission) {
        On<QuestEngine::MissionPopup>("/Screens/Offer").ShowMission(&Mission(mission));
        Frames(1);
    }
    QuestEngine::LevelCompletePopup& Complete() {
        return On<QuestEngine::LevelCompletePopup>("/Screens/Complete");
    }
    std::vector<int> Paid() { return On<PaidLines>("/Payer").counts; }
    LogGuard guard;
};

// Follows one popup through a first offer, its confirmation, a second offer, closing, and an offer
// of a mission already won. The order matters, as later checks count the views that earlier steps
// left behind.
TEST_F(MissionScreenTest, TheOfferShowsWhatAMissionAsksAndPaysAndItsYesStartsIt) {
    Open(true);
    Offer("Fetch");
    EXPECT_EQ(Text("/Screens/Offer/Text"), "Fetch the bells");
    EXPECT_TRUE(At("/Screens/Offer/Requirements").ActiveSelf());
    // The needed level 2 appears in red because the player's level is 1.
    EXPECT_EQ(Texts("/Screens/Offer/Requirements"), Strings{"<b><color=#FF0000>2</color></b>"})
        << "the herd has no view template and is passed over";
    EXPECT_EQ(Texts("/Screens/Offer/Rewards"), (Strings{"5", "3"}));
    EXPECT_EQ(Text("/Screens/Offer/Task/Words"), "Find two bells");
    EXPECT_EQ(Text("/Screens/Offer/Task/Progress"), "") << "a task that has not started has no progress yet";

    // Yes raises the popup's confirm event, which the scene wires to StartMission; the first task
    // is switched on by that.
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    EXPECT_EQ(On<QuestEngine::MissionsSystem>("/System").CurrentMission(), &Mission("Fetch"));
    EXPECT_TRUE(At("/Village/Fetch/Bells").ActiveSelf());

    // Another offer hides what asks nothing and replaces the views; closing drops the rewards only.
    Offer("Walk");
    EXPECT_FALSE(At("/Screens/Offer/Requirements").ActiveSelf());
    EXPECT_EQ(Texts("/Screens/Offer/Rewards"), Strings{"1"}) << "a line without a count pays one";
    On<QuestEngine::MissionPopup>("/Screens/Offer").OnClose();
    Frames(1);
    EXPECT_EQ(Texts("/Screens/Offer/Rewards"), Strings{});
    // The row left over is the level requirement of Fetch: the offer of Walk hid its parent
    // without dropping it, and closing does not touch it.
    EXPECT_EQ(Texts("/Screens/Offer/Requirements").size(), 1u);

    // Once won, the offer shows halves.
    Engine().GetSettings().SetInt("Missionfetch", 1);
    Offer("Fetch");
    // 5 / 2 = 2.5 and 3 / 2 = 1.5 both round to the even 2.
    EXPECT_EQ(Texts("/Screens/Offer/Rewards"), (Strings{"2", "2"}));
}

// The views subscribe to a task when it starts. When one task's success starts the next, they must
// let go of the old one, or its remaining events would overwrite the new text.
TEST_F(MissionScreenTest, TheRunningTaskViewsMoveOnToTheNextTaskAndIgnoreTheFinishedOnesCompletion) {
    Open();
    Offer("Fetch");
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    for (const std::string view : {"/Screens/Row", "/Screens/Box"}) {
        EXPECT_EQ(Text(view + "/Words"), "Find two bells");
        EXPECT_EQ(Text(view + "/Count"), "0/2");
        EXPECT_FLOAT_EQ(On<Engine::UIImage>(view + "/Bar").FillAmount(), 0);
    }
    auto& bells = On<QuestEngine::CollectTask>("/Village/Fetch/Bells");
    // One bell of two gives the text 1/2 and a fill of 0.5. The text is read from Box and the fill
    // from Row, so both views are seen to follow.
    bells.SetCurrentCount(1);
    bells.ForwardProgress();
    EXPECT_EQ(Text("/Screens/Box/Count"), "1/2");
    EXPECT_FLOAT_EQ(On<Engine::UIImage>("/Screens/Row/Bar").FillAmount(), 0.5f);

    // The next task starts inside the success; the finished task completes after it.
    bells.SuccessTask();
    for (const std::string view : {"/Screens/Row", "/Screens/Box"}) {
        EXPECT_EQ(Text(view + "/Words"), "Go home");
        // The second task is an EmptyTask, which has no count to show.
        EXPECT_EQ(Text(view + "/Count"), "");
    }
    // The finished task's handlers are gone: its later steps do not redraw.
    bells.ForwardProgress();
    EXPECT_EQ(Text("/Screens/Row/Words"), "Go home");
    EXPECT_EQ(Text("/Screens/Box/Words"), "Go home");
}

// A reason that is a key of the translations shows in the player's language, any other as written.
TEST_F(MissionScreenTest, AFailedTaskShowsItsReason) {
    Open();
    // The second pass offers and starts the same mission again, so it also needs a failed mission
    // to be startable once more.
    for (const auto& [reason, shown] :
         {std::pair{"Too slow", "Too slow"}, std::pair{"WalkTooSlow", "You dawdled"}}) {
        Offer("Walk");
        On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
        // Created after the mission has started, so it holds only what is logged from the failure
        // on. The expected line names the task's entity and its component type.
        Engine::LogCapture capture;
        Task("Walk/Go").FailTask(reason);
        EXPECT_EQ(Text("/Screens/Failed"), shown);
        EXPECT_TRUE(
            capture.Contains(Engine::LogLevel::Info, "MissionFaildPopup.OnTaskfailed : Go (EmptyTask)"));
    }
}

// Takes the popup from the win through refresh, pause, advertisement and payment. The amounts paid
// must equal the amounts last shown, 10 and 6, not the authored 5 and 3.
TEST_F(MissionScreenTest, TheCompletePopupDoublesOnceAfterAWatchedAdvertisementAndPaysWhatItShows) {
    Open(true);
    Offer("Fetch");
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    // Both tasks of the sequence have to succeed, in this order, before the mission does and the
    // popup is filled.
    Task("Fetch/Bells").SuccessTask();
    Task("Fetch/Home").SuccessTask();
    EXPECT_EQ(Texts("/Screens/Complete/Grid"), (Strings{"5", "3"}))
        << "the first win pays the authored counts";
    Frames(1);
    ASSERT_TRUE(At("/Screens/Complete/Double").ActiveSelf()) << "shown once an advertisement is ready";

    // The refresh pauses the game after 0.2 real seconds; a watched advertisement starts it again.
    Complete().RefreshRewardsLayout();
    // The refresh switches the grid off and a later frame switches it on again.
    EXPECT_FALSE(On<Engine::GridLayoutGroup>("/Screens/Complete/Grid").IsEnabled());
    // 7 frames are about 0.12 s, before the pause; the next 7 bring it to about 0.23 s, past the
    // 0.2 s at which the time scale drops to 0.
    Frames(7);
    EXPECT_TRUE(On<Engine::GridLayoutGroup>("/Screens/Complete/Grid").IsEnabled());
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    Frames(7);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The advertisement in this scene counts as watched within the call: time runs again, the
    // button is gone so that no second doubling can follow, and the lines go from 5 and 3 to 10
    // and 6.
    Complete().OnDoubleReward();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(At("/Screens/Complete/Double").ActiveSelf());
    EXPECT_EQ(Texts("/Screens/Complete/Grid"), (Strings{"10", "6"}));

    Complete().OnGetReward();
    // Two frames let the payer get through both lines.
    Frames(2);
    EXPECT_EQ(Paid(), (std::vector<int>{10, 6}));
    EXPECT_EQ(Texts("/Screens/Complete/Grid"), Strings{});
}

// The variable has to be set before the mission is won, since the lines are doubled when the popup
// is filled. Walk pays 1, so 2 is shown, and 2 is paid.
TEST_F(MissionScreenTest, WithNoAdsTheLinesAreDoubledAtOnceAndTheButtonNeverShows) {
    Open();
    Asset<GameCore::BoolVariable>("Data/Kinds/NoAds").SetValue(true);
    Offer("Walk");
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    Task("Walk/Go").SuccessTask();
    Frames(3);
    EXPECT_FALSE(At("/Screens/Complete/Double").ActiveSelf());
    EXPECT_EQ(Texts("/Screens/Complete/Grid"), Strings{"2"});
    Complete().OnGetReward();
    // Read without running a frame: a single line reaches the payer's resolver inside OnGetReward.
    EXPECT_EQ(Paid(), std::vector<int>{2});
}

TEST_F(MissionScreenTest, TheDoubleButtonWaitsForAnAdvertisementToBeReady) {
    // Written before Open, because the scene is about to refer to this listener in place of the
    // one used elsewhere.
    Write("Data/Ads.yaml", R"(
assets:
  Video: {MediationRewardedVideoADListener: {}}
  Mediation: {MediationADSProvider: {_applicationKey: key, _listeners: [$Data/Ads/Video]}}
)");
    Open(false, "$Data/Ads/Video");
    Asset<QuestEngine::ADSProvider>("Data/Ads/Mediation").Initialize();
    Offer("Walk");
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    Task("Walk/Go").SuccessTask();
    // After 30 frames, half a second, nothing is loaded; 60 more bring it to 1.5 s, by which time
    // the button must have appeared. The popup therefore keeps asking rather than checking once.
    Frames(30);
    EXPECT_FALSE(At("/Screens/Complete/Double").ActiveSelf()) << "no advertisement is loaded yet";
    Frames(60);
    EXPECT_TRUE(At("/Screens/Complete/Double").ActiveSelf());
}

// 3 frames are about 0.05 s, so the rewards are taken before the pause at 0.2 s is due. The 30
// frames after that run well past it, and a pause left pending would show as a time scale of 0.
TEST_F(MissionScreenTest, TakingTheRewardsBeforeThePauseCancelsIt) {
    Open();
    Offer("Walk");
    On<QuestEngine::MissionPopup>("/Screens/Offer").Yes();
    Task("Walk/Go").SuccessTask();
    Complete().RefreshRewardsLayout();
    Frames(3);
    Complete().OnGetReward();
    Frames(30);
    EXPECT_EQ(Engine::Time::TimeScale(), 1) << "no popup leaves the game paused behind it";
    EXPECT_FALSE(At("/Screens/Complete/Double").ActiveSelf());
}

// The mission box pops in when shown and out when asked; hiding it mid-way ends the pop at once.
TEST_F(MissionScreenTest, TheMissionBoxPopsInAndOutByItsScale) {
    // This scene replaces the shared one. The Recorder notes each event under its entity's name,
    // so open arrives as Notes:open.
    Run(R"(
  - name: Notes
    components: [{Recorder: {}}]
  - name: Box
    active: false
    components:
      - MissionMiniBoxTweenAimation:
          _onOpenComplete: [{target: "/Notes:Recorder", call: Say, with: open}]
          _onCloseComplete: [{target: "/Notes:Recorder", call: Say, with: close}]
)");
    Engine::Transform& box = At("/Box").GetTransform();
    At("/Box").SetActive(true);
    // The scale is set to 0 by the activation itself, before any frame, so the box never flashes
    // at full size.
    EXPECT_EQ(box.LocalScale().x, 0);
    // 12 frames are 0.2 s, half of the 0.4 s, so a linear pop stands near 0.5; the bounds leave
    // room for frame rounding. After 20 more, 0.53 s in all, it has ended at exactly 1.
    Frames(12);
    EXPECT_GT(box.LocalScale().x, 0.2f);
    EXPECT_LT(box.LocalScale().x, 0.8f) << "linear over 0.4 s by default";
    Frames(20);
    EXPECT_EQ(box.LocalScale().x, 1);
    EXPECT_EQ(Take(), Strings{"Notes:open"});

    On<QuestEngine::MissionMiniBoxTweenAimation>("/Box").CloseAnimation();
    Frames(6);
    // Only 0.1 s of the closing has run. Hiding the box must still bring the scale to its end
    // value and raise the close event, or whatever waits for that event would be left hanging.
    At("/Box").SetActive(false);
    EXPECT_EQ(box.LocalScale().x, 0);
    // The earlier Take emptied the notes, so only the closing is listed.
    EXPECT_EQ(Take(), Strings{"Notes:close"});
}

// The emitters have PlayOnAwake off, so when they play it is the parent component that started
// them. It also hands them the sprite, which is checked on B.
TEST_F(MissionScreenTest, FireworksTakeTheirPictureOnceAndGoOffAtEveryShowing) {
    Write("Interface/Spark.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write("Interface/Spark.yaml", "Sprite: {path: Interface/Spark.svg}");
    Run(R"(
  - name: Popup
    components: [{Canvas: {}}]
    children:
      - name: Fireworks
        components: [{RectTransform: {}}, {FirewortParticleSystem: {_partcle: $Interface/Spark}}]
        children:
          - {name: A, components: [{RectTransform: {}}, {UIParticleSystem: {PlayOnAwake: false, Looping: false, Duration: 0.2}}]}
          - {name: B, components: [{RectTransform: {}}, {UIParticleSystem: {PlayOnAwake: false, Looping: false, Duration: 0.2}}]}
)");
    auto& a = On<UIParticleSystem>("/Popup/Fireworks/A");
    auto& b = On<UIParticleSystem>("/Popup/Fireworks/B");
    EXPECT_TRUE(a.IsPlaying() && b.IsPlaying()) << "the emitters of the children, found while reading";
    EXPECT_EQ(b.Particle.Get(), &Asset<Engine::Sprite>("Interface/Spark"));
    // 30 frames are half a second, longer than the 0.2 s of an emitter that does not loop, so it
    // has stopped by itself before the popup is hidden and shown again.
    Frames(30);
    EXPECT_FALSE(a.IsPlaying());
    // Switching the popup, not the fireworks entity, shows that becoming visible through a parent
    // is enough to set them off.
    At("/Popup").SetActive(false);
    At("/Popup").SetActive(true);
    EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
}

}  // namespace
}  // namespace Tests
