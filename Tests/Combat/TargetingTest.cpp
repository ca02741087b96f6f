/*
 * Checks the parts that choose, mark and follow a target: the selector with its nearest-target
 * strategy, the collector, two outline selectors, the turn toward a target and the distance icon.
 * All run on one meadow, with animals placed so that distances and directions are easy to work out
 * from the player at the origin. Tests hand targets to the components directly and read the
 * journal, the state of the outlines or the transforms. The strategy is an asset shared with the
 * selector, so a test can look into the candidates that the selector put there.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Outline.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/World/Combat/AligmentToTarget.h"
#include "QuestEngine/World/Combat/OutlineSelectors.h"
#include "QuestEngine/World/Combat/SelectionStrategy.h"
#include "QuestEngine/World/Combat/TargetCollector.h"
#include "QuestEngine/World/Combat/TargetIcon.h"
#include "QuestEngine/World/Combat/TargetSelector.h"
#include "Tests/Combat/CombatTest.h"

namespace Tests {
namespace {

// A concrete set type, registered under a name of its own so that a data file can hold one and the
// collector can refer to it.
class OutlineSet : public GameCore::RuntimeSet<Engine::Outline*> {
public:
    static void Describe(Engine::Type<OutlineSet>& type) { DescribeSet(type); }
};

/// A collector of outlines that writes down each add and remove it is asked for.
class OutlineCollector : public QuestEngine::ATargetCollector<Engine::Outline> {
public:
    // The field name must match the key in the scene, where the player's collector is given set:
    // $Data/Outlines.
    static void Describe(Engine::Type<OutlineCollector>& type) {
        DescribeCollector(type);
        type.Field("set", &OutlineCollector::set);
    }
    GameCore::RuntimeSet<Engine::Outline*>& targets() override { return *set; }
    // The target is null when the entity offered has no outline, as with the rock, so the name is
    // guarded. The line is written before the base class decides what to keep, which is why "add
    // null" shows up though nothing is stored.
    void OnAddTarget(Engine::Outline* target) override {
        CombatLog::Lines().push_back("add " + (target ? target->GetEntity().Name() : std::string("null")));
        ATargetCollector::OnAddTarget(target);
    }
    void OnRemoveTarget(Engine::Outline* target) override {
        CombatLog::Lines().push_back("remove " + target->GetEntity().Name());
        ATargetCollector::OnRemoveTarget(target);
    }
    Engine::Ref<OutlineSet> set;
};

// The player at the origin; a wolf 5 m ahead, a bear 3 m ahead and a boar 3 m behind, each with an
// outline; a rock with none. The camera looks along +z from the origin.
const char* const meadow = R"(entities:
  - name: Camera
    tag: MainCamera
    components: [{Camera: {}}]
  - name: Log
    components: [{CombatLog: {}}]
  - name: Player
    components:
      - TargetSelector:
          _strategy: $Data/Nearest
          _OnTargetFound: [{target: "/Log:CombatLog", call: Chose}]
          _OnTargetLost: [{target: "/Log:CombatLog", call: Dropped}]
      - OutlineTargetSelector: {}
      - AligmentToTarget: {}
      - Tests.OutlineCollector: {set: $Data/Outlines}
      - TargetIcon: {_icon: /Canvas/Icon, _distanceText: /Canvas/Icon/Distance}
  - {name: Wolf, position: [0, 0, 5], components: [{BoxCollider: {}}, {Outline: {}}]}
  - {name: Bear, position: [0, 0, 3], components: [{BoxCollider: {}}, {Outline: {}}]}
  - {name: Boar, position: [0, 0, -3], components: [{BoxCollider: {}}, {Outline: {}}]}
  - {name: Rock, position: [10, 0, 0], components: [{BoxCollider: {}}]}
  - name: Looker
    components: [{TargetOutlineSelector: {detectMask: 4294967295, RateDetectSeconds: 0.5}}]
  - name: Turner
    position: [0, 0, 20]
    components: [{AligmentToTarget: {_transform: /Turner/Body}}]
    children: [{name: Body}]
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Icon
        components: [{RectTransform: {}}, {Image: {}}]
        children: [{name: Distance, components: [{RectTransform: {}}, {Label: {}}]}]
)";

class TargetingTest : public CombatTest {
protected:
    TargetingTest() {
        // The fixture is built anew for each test, but the types are to be registered once per
        // process, which the static initializer ensures. It must run before the files and the
        // scene that use these type names are loaded.
        static const bool registered = [] {
            Engine::Register<OutlineSet>("Tests.OutlineSet");
            Engine::Register<OutlineCollector>("Tests.OutlineCollector");
            return true;
        }();
        (void)registered;
        Write("Data/Player.yaml", "TransformVariable: {}");
        Write("Data/Nearest.yaml", "NearTargetSelectionStrategy: {_player: $Data/Player}");
        Write("Data/Outlines.yaml", "Tests.OutlineSet: {}");
        Open(meadow);
        // The strategy measures distances from this transform, so the variable is set once the
        // player exists.
        Asset<GameCore::TransformVariable>("Data/Player").SetValue(&At("/Player").GetTransform());
        // The outlines start switched off, so that any that is on later was put on by the
        // component under test.
        for (const char* animal : {"/Wolf", "/Bear", "/Boar"})
            Outline(animal).SetEnabled(false);
    }
    Engine::Transform* T(const std::string& path) { return &At(path).GetTransform(); }
    Engine::Outline& Outline(const std::string& path) { return Get<Engine::Outline>(path); }
    QuestEngine::TargetSelector& Selector() { return Get<QuestEngine::TargetSelector>("/Player"); }
    QuestEngine::SelectionStrategy& Nearest() {
        return Asset<QuestEngine::SelectionStrategy>("Data/Nearest");
    }
    /// Which of the animals have their outline on.
    Texts Outlined() {
        // The result follows the fixed order wolf, bear, boar, whatever the order in which
        // outlines were switched on.
        Texts on;
        for (const char* animal : {"Wolf", "Bear", "Boar"})
            if (Outline(std::string("/") + animal).IsEnabled()) on.push_back(animal);
        return on;
    }
};

TEST_F(TargetingTest, TheFirstTargetToComeIsChosenAndLaterOnesAreForgotten) {
    Selector().AddTarget(&At("/Wolf"));
    // The bear is not even passed on to the strategy while the wolf is held. Removing it
    // afterwards therefore changes nothing and writes no line.
    Selector().OnTargetEnter(T("/Bear"));  // nearer, but a target is held
    Selector().RemoveTarget(T("/Bear"));
    EXPECT_EQ(TakeLines(), (Texts{"chose Wolf"}));
    EXPECT_FALSE(Nearest().Contains(T("/Bear")));

    // Dropping the wolf leaves no target at all: the bear was not remembered, so it has to be
    // offered again to be chosen.
    Selector().RemoveTarget(&At("/Wolf"));
    EXPECT_EQ(TakeLines(), (Texts{"dropped Wolf"}));
    EXPECT_EQ(Selector().Target(), nullptr);
    EXPECT_TRUE(Nearest().Targets().empty());
    Selector().AddTarget(T("/Bear"));
    EXPECT_EQ(TakeLines(), (Texts{"chose Bear"})) << "it counts once it comes again";
}

TEST_F(TargetingTest, ATargetDestroyedWhileChosenMakesWayForTheNextAndLeavesTheStrategy) {
    Selector().AddTarget(&At("/Wolf"));
    // The wolf is gone after this frame without a "dropped" line. The next AddTarget treats the
    // place as free, and the strategy is left with the boar alone.
    Engine().Destroy(At("/Wolf"));
    Frames(1);
    Selector().AddTarget(&At("/Boar"));
    EXPECT_EQ(TakeLines(), (Texts{"chose Wolf", "chose Boar"}));
    ASSERT_EQ(Nearest().Targets().size(), 1u);
    EXPECT_EQ(Nearest().Targets()[0].Get(), T("/Boar"));
}

TEST_F(TargetingTest, DisablingTheSelectorEmptiesItsStrategyButKeepsItsTarget) {
    Selector().AddTarget(T("/Wolf"));
    Selector().SetEnabled(false);
    EXPECT_TRUE(Nearest().Targets().empty());
    EXPECT_EQ(Selector().Target(), T("/Wolf"));
    Selector().SetEnabled(true);
    // The strategy was emptied by the disable and is not refilled by the enable, yet the exit of
    // the held target is still noticed and reported.
    Selector().OnTargetExit(T("/Wolf"));
    EXPECT_EQ(TakeLines(), (Texts{"chose Wolf", "dropped Wolf"}));
}

TEST_F(TargetingTest, TheNearestCandidateIsTheFirstOfEqualsAndNoneIsAFault) {
    QuestEngine::SelectionStrategy& nearest = Nearest();
    // The bear goes in twice on purpose: the strategy keeps duplicates, and a removal takes out
    // one of them. The boar precedes it, so it wins the tie at 3 m.
    for (const char* animal : {"/Wolf", "/Boar", "/Bear", "/Bear"})
        nearest.AddTarget(T(animal));
    EXPECT_EQ(nearest.Target(), T("/Boar")) << "the boar and the bear are both 3 m away";
    nearest.RemoveTarget(T("/Boar"));
    nearest.RemoveTarget(T("/Bear"));
    // What remains is the wolf at 5 m and one bear at 3 m.
    EXPECT_EQ(nearest.Target(), T("/Bear")) << "one of the two bears is left";
    nearest.Clear();
    // With no candidates the strategy throws instead of returning null, so a caller must know that
    // there is one before asking.
    EXPECT_THROW(nearest.Target(), std::logic_error);
}

TEST_F(TargetingTest, ACollectorKeepsOneTargetOfEachEntity) {
    auto& collector = Get<OutlineCollector>("/Player");
    // The wolf is offered once as an entity and once as a transform; the second offer finds its
    // outline already held and does not reach OnAddTarget. The boar was not added, so its removal
    // does not reach OnRemoveTarget.
    collector.AddTarget(&At("/Wolf"));
    collector.AddTarget(T("/Wolf"));
    collector.AddTarget(&At("/Bear"));
    collector.AddTarget(&At("/Rock"));
    collector.RemoveTarget(T("/Wolf"));
    collector.RemoveTarget(&At("/Boar"));
    Texts held;
    collector.ForEach([&](Engine::Outline* outline) { held.push_back(outline->GetEntity().Name()); });
    EXPECT_EQ(TakeLines(), (Texts{"add Wolf", "add Bear", "add null", "remove Wolf"}));
    EXPECT_EQ(held, (Texts{"Bear"}));
}

TEST_F(TargetingTest, OnlyTheLastTargetFoundIsOutlined) {
    auto& selector = Get<QuestEngine::OutlineTargetSelector>("/Player");
    selector.OnTargetFound(&At("/Wolf"));
    EXPECT_EQ(Outlined(), (Texts{"Wolf"}));
    selector.OnTargetFound(&At("/Bear"));
    EXPECT_EQ(Outlined(), (Texts{"Bear"})) << "the wolf's outline must not stay on";
    // A target without an outline still replaces the one before it: the bear's outline goes off
    // and none comes on.
    selector.OnTargetFound(&At("/Rock"));
    EXPECT_TRUE(Outlined().empty());

    selector.OnTargetFound(&At("/Boar"));
    // The wolf is not the target outlined at this point, the boar is, yet its loss switches the
    // boar's outline off.
    selector.OnTargetLost(&At("/Wolf"));
    EXPECT_TRUE(Outlined().empty()) << "whichever target is lost";
}

TEST_F(TargetingTest, WhatLiesStraightAheadIsOutlinedAtEachLookWhileEnabled) {
    auto& looker = Get<QuestEngine::TargetOutlineSelector>("/Looker");
    // Switching the component off and on forces a look right away and starts the half-second wait
    // anew, so the times below count from here.
    looker.SetEnabled(false);
    looker.SetEnabled(true);
    EXPECT_EQ(Outlined(), (Texts{"Bear"})) << "a look comes at once; the bear stands before the wolf";
    Place("/Bear", {0, 0, 30});
    // 0.4 s is short of the next look at 0.5 s; the further 0.2 s passes it. With the bear moved
    // out to 30 m, the wolf at 5 m is then the first thing ahead.
    Seconds(0.4f);
    EXPECT_EQ(Outlined(), (Texts{"Bear"})) << "until the next look";
    Seconds(0.2f);
    EXPECT_EQ(Outlined(), (Texts{"Wolf"}));
    EXPECT_EQ(looker.CurrentOutline(), &Outline("/Wolf"));

    looker.SetEnabled(false);
    // The wolf now stands behind the bear, 40 m against 30, so another look would have moved the
    // outline to the bear.
    Place("/Wolf", {0, 0, 40});
    Seconds(1);
    EXPECT_EQ(Outlined(), (Texts{"Wolf"})) << "disabling leaves the outline on";
}

TEST_F(TargetingTest, AnAttackTurnsTowardTheFirstTargetFoundOverASecond) {
    auto& turner = Get<AligmentToTarget>("/Turner");
    Engine::Transform& body = *T("/Turner/Body");
    turner.OnAttack();
    Frames(2);
    EXPECT_TRUE(Engine::Approximately(body.Rotation(), Engine::QuaternionIdentity())) << "no target";

    turner.OnTargetFound(T("/Rock"));  // 20 m back and 10 m to the right
    // The rock is held, so the wolf is ignored, and losing the wolf does not let the rock go. The
    // direction is the rock's position less the turner's: (10, 0, 0) - (0, 0, 20) = (10, 0, -20).
    turner.OnTargetFound(T("/Wolf"));
    turner.OnTargetLost(T("/Wolf"));
    EXPECT_EQ(turner.dirToTrarget(), glm::vec3(10, 0, -20));
    EXPECT_FALSE(turner.isAlgnedToTarget());
    turner.OnAttack();
    // The turn takes a second; the extra tenth makes sure it is complete before the angle is
    // measured.
    Seconds(1.1f);
    EXPECT_LT(Engine::Angle(body.Forward(), turner.dirToTrarget()), 0.01f);
    EXPECT_TRUE(Engine::Approximately(T("/Turner")->Rotation(), Engine::QuaternionIdentity()))
        << "the body turns, not the entity that holds the component";

    turner.OnTargetLost(&At("/Rock"));
    EXPECT_EQ(turner.dirToTrarget(), glm::vec3(0));
    // The player's component names no _transform and so works with the player's own, which faces
    // +z toward the bear.
    auto& own = Get<AligmentToTarget>("/Player");
    own.OnTargetFound(T("/Bear"));
    EXPECT_TRUE(own.isAlgnedToTarget()) << "the bear is straight ahead of the player";
}

TEST_F(TargetingTest, TheIconShowsTheDistanceOverATargetWithinTheVisualAngle) {
    auto& icon = Get<QuestEngine::TargetIcon>("/Player");
    Engine::Entity& shown = At("/Canvas/Icon");
    auto& distance = Get<Engine::Label>("/Canvas/Icon/Distance");
    // Hiding first makes sure that it is Show, with the frame after it, that brings the icon up.
    icon.Hide();
    icon.Show(T("/Wolf"));
    Frames(1);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(distance.Text(), "5.0 m");
    const glm::vec2 screen(Get<Engine::Camera>("/Camera").WorldToScreenPoint({0, 0, 5}));
    EXPECT_LT(glm::distance(Get<Engine::RectTransform>("/Canvas/Icon").ScreenPosition(), screen), 0.01f);

    // The limit lies at 45 degrees from straight ahead: (4.9, 0, 5) is at about 44.4 and shows,
    // (5, 0, 5) is at 45 and does not. The third place is behind the player. The last comes back
    // into view, so a hidden icon must return by itself.
    const std::vector<std::pair<glm::vec3, bool>> places = {
        {{4.9f, 0, 5}, true}, {{5, 0, 5}, false}, {{0, 0, -5}, false}, {{0, 2, 3}, true}};
    for (const auto& [place, visible] : places) {
        Place("/Wolf", place);
        Frames(1);
        EXPECT_EQ(shown.ActiveSelf(), visible) << place.x << " " << place.y << " " << place.z;
    }
    // The height counts in the distance: for (0, 2, 3) it is the root of 4 + 9, about 3.61, shown
    // with one decimal.
    EXPECT_EQ(distance.Text(), "3.6 m");

    icon.Hide();
    // At 8 m straight ahead the wolf would be in view, so an icon that still followed it would
    // come on and change its text.
    Place("/Wolf", {0, 0, 8});
    Frames(1);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_EQ(distance.Text(), "3.6 m") << "nothing is followed once hidden";
}

}  // namespace
}  // namespace Tests
