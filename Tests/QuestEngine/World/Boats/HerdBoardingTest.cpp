/*
 * Checks that a tamed herd is seated on a ship's pivots and put ashore on a coast's, with as many
 * moved as there are both creatures and pivots. OpenHarbour builds the field, the ship, the coast
 * and the manager, and a start event hands the coast to the manager. The tests then call Load
 * before Unload, as Unload takes ashore those that Load put on its list. A creature aboard is a
 * child of its pivot with its AI off, and one put ashore has no parent and thinks again.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "QuestEngine/World/Boats/FamallyPivotsManager.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// Three standing creatures A, B and C in the tamed set, in that order, the ship's pivots and the
// coast's; `ship` lists the pivots the manager seats the herd on.
class HerdBoardingTest : public CreatureTest {
protected:
    // The ship argument is pasted in as a yaml list, such as "[/Ship/P0, /Ship/P1]". The last
    // argument to OpenField gives the creatures the setter that enters them in the set. Five
    // frames then let the start event reach the manager. The coast offers Q0, Q1 and Q2, as Off is
    // inactive.
    void OpenHarbour(const std::string& ship) {
        Write("Data/Herd.yaml", "assets:\n  Tamed: {TransformRuntimeSet: {}}\n");
        OpenField(Creature("A", {-5, 0, 0}, "_wanderType: Stationary") +
                      Creature("B", {0, 0, 0}, "_wanderType: Stationary") +
                      Creature("C", {5, 0, 0}, "_wanderType: Stationary") + R"(
  - name: Ship
    position: [0, 2, 20]
    rotation: [0, 90, 0]
    children:
      - {name: P0, position: [-2, 0, 0]}
      - {name: P1, position: [-1, 0, 0]}
      - {name: P2, position: [0, 0, 0]}
      - {name: P3, position: [1, 0, 0]}
      - {name: P4, position: [2, 0, 0]}
  - name: Coast
    position: [0, 0, -20]
    children:
      - name: Q0
        position: [-3, 0, 0]
        children: [{name: Q1, position: [0, 0, -3]}]
      - {name: Off, active: false, position: [9, 0, 0]}
      - {name: Q2, position: [3, 0, 0]}
  - name: Harbour
    components:
      - FamallyPivotsManager: {_tamed: $Data/Herd/Tamed, _shipPivots: )" +
                      ship + R"(}
      - GameCore.OnStartWiredEvent:
          OnStart: [{target: ".:FamallyPivotsManager", call: CoastPivotsHolder, with: /Coast}]
)",
                  "    - GameCore.TransformRuntimeSetValueSetter: {set: $Data/Herd/Tamed}\n");
        Frames(5);
    }
    QuestEngine::FamallyPivotsManager& Manager() {
        return Get<QuestEngine::FamallyPivotsManager>("/Harbour");
    }
    /// Whether the creature's AI, its agent included, is on.
    bool Thinking(Engine::Entity& member) {
        return member.GetComponent<CreatureAI::CreatureAISystem>()->IsEnabled() &&
               member.GetComponent<Engine::NavMeshAgent>()->IsEnabled();
    }
    static glm::vec3 PositionOf(Engine::Entity& entity) { return entity.GetTransform().Position(); }
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }
    LogGuard guard;
};

TEST_F(HerdBoardingTest, ThreeBoardFivePivotsAndTwoCoastPivotsPutTwoAshoreLeavingTheThirdAboard) {
    OpenHarbour("[/Ship/P0, /Ship/P1, /Ship/P2, /Ship/P3, /Ship/P4]");
    Engine::Entity& a = At("/A");
    Engine::Entity& b = At("/B");
    Engine::Entity& c = At("/C");

    // Boarding is done within the call, since the checks follow without a frame between. The first
    // creature takes the first pivot and so on, which leaves P3 and P4 empty.
    Manager().Load();
    for (auto [member, pivot] : {std::pair{&a, "/Ship/P0"}, {&b, "/Ship/P1"}, {&c, "/Ship/P2"}}) {
        SCOPED_TRACE(member->Name());
        EXPECT_EQ(member->Parent(), &At(pivot));
        EXPECT_EQ(member->GetTransform().LocalPosition(), glm::vec3(0));
        // No local rotation means the creature faces as its pivot does, here turned by the ship's
        // 90 degrees.
        EXPECT_EQ(member->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
        EXPECT_FALSE(Thinking(*member));
    }
    EXPECT_EQ(Manager().Loaded().size(), 3u);
    // An agent left on could walk or push its creature off the pivot during this half second.
    Frames(30);
    EXPECT_TRUE(Near(PositionOf(c), PositionOf(At("/Ship/P2")))) << "they keep their seats";

    // The holder's active descendants, depth first: Q0 and its child Q1, once Q2 is away.
    At("/Coast/Q2").SetActive(false);
    // The holder is handed over again after Q2 is switched off, so that the pivots in use leave it
    // out.
    Manager().SetCoastPivotsHolder(&At("/Coast").GetTransform());
    // Three are aboard and two pivots are active, so two go ashore, the first boarded first.
    Manager().Unload();
    for (auto [member, pivot] : {std::pair{&a, "/Coast/Q0"}, {&b, "/Coast/Q0/Q1"}}) {
        SCOPED_TRACE(member->Name());
        EXPECT_EQ(member->Parent(), nullptr) << "let go where it stands";
        EXPECT_TRUE(Near(PositionOf(*member), PositionOf(At(pivot))));
        EXPECT_TRUE(Thinking(*member));
    }
    EXPECT_EQ(c.Parent(), &At("/Ship/P2"));
    EXPECT_FALSE(Thinking(c)) << "the third stays aboard, switched off";
    // The list is emptied as a whole, though C still sits on its pivot.
    EXPECT_TRUE(Manager().Loaded().empty());
}

TEST_F(HerdBoardingTest, NoMoreGoAshoreThanBoardedWhateverTheCoastOffers) {
    OpenHarbour("[/Ship/P0, /Ship/P1]");
    Engine::Entity& c = At("/C");
    Manager().Load();
    EXPECT_EQ(Manager().Loaded().size(), 2u);
    // With two pivots for three creatures, C is passed over: it keeps its place in the field and
    // its AI stays on.
    EXPECT_EQ(c.Parent(), nullptr) << "no pivot is left for the third";
    EXPECT_TRUE(Thinking(c));

    Manager().Unload();  // three coast pivots: Q0, Q1 and Q2
    // Two boarded and three pivots are free, so two go ashore and Q2 stays empty. Q1 hangs below
    // Q0, which puts B at (-3, 0, -23).
    EXPECT_TRUE(Near(PositionOf(At("/A")), PositionOf(At("/Coast/Q0"))));
    EXPECT_TRUE(Near(PositionOf(At("/B")), PositionOf(At("/Coast/Q0/Q1"))));
    EXPECT_EQ(c.Parent(), nullptr);
    EXPECT_TRUE(Near(PositionOf(c), glm::vec3(5, 0, 0))) << "the one who never boarded stays put";
    EXPECT_TRUE(Thinking(c));
    EXPECT_TRUE(Manager().Loaded().empty());
}

}  // namespace
}  // namespace Tests
