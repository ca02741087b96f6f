#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Values/Math.h"
#include "Tests/Combat/CombatTest.h"

namespace Tests {
namespace {

// A whirlwind whose trail will circle 3 m round (0, 1, 0), with a crate of two colliders inside it
// and a barrel outside; and an eddy circling only 0.3 m round (20, 1, 20) over a pebble.
const char* const coast = R"(entities:
  - name: Log
    components: [{CombatLog: {}}]
  - {name: Eye, position: [50, 0, 50]}
  - {name: EddyEye, position: [50, 0, 50]}
  - name: Wind
    position: [3, 1, 0]
    components:
      - TrailRenderer: {time: 5, minVertexDistance: 0.05}
      - Maelstrom: {trail: /Wind, centerPoint: /Eye, onCross: [{target: "/Log:CombatLog", call: Say, with: cross}]}
  - name: Eddy
    position: [20.3, 1, 20]
    components:
      - TrailRenderer: {time: 5, minVertexDistance: 0.05}
      - Maelstrom: {trail: /Eddy, centerPoint: /EddyEye, onCross: [{target: "/Log:CombatLog", call: Say, with: eddy}]}
  - name: Crate
    position: [1, 1, 0]
    components:
      - BoxCollider: {}
      - SphereCollider: {radius: 0.3}
      - Rigidbody: {useGravity: false}
      - Flyable: {_onPush: [{target: "/Log:CombatLog", call: Say, with: push Crate}]}
  - name: Barrel
    position: [0, 1, 8]
    components:
      - BoxCollider: {}
      - Rigidbody: {useGravity: false}
      - Flyable: {_onPush: [{target: "/Log:CombatLog", call: Say, with: push Barrel}]}
  - name: Pebble
    position: [20, 1, 20]
    components:
      - SphereCollider: {radius: 0.1}
      - Rigidbody: {useGravity: false}
      - Flyable: {_onPush: [{target: "/Log:CombatLog", call: Say, with: push Pebble}]}
)";

class WhirlwindTest : public CombatTest {
protected:
    WhirlwindTest() { Open(coast); }
    /// One frame of both trails going on round their centres by 15 degrees.
    void Whirl() {
        _turn += 15;
        const float angle = _turn * Engine::Deg2Rad;
        const glm::vec3 round(std::cos(angle), 0, std::sin(angle));
        At("/Wind").GetTransform().SetPosition(glm::vec3(0, 1, 0) + round * 3.0f);
        At("/Eddy").GetTransform().SetPosition(glm::vec3(20, 1, 20) + round * 0.3f);
        Frames(1);
    }
    /// How many frames of whirling until the whirlwind crosses, at most `limit`.
    int WhirlUntilCross(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Whirl();
            if (std::find(CombatLog::Lines().begin(), CombatLog::Lines().end(), "cross") !=
                CombatLog::Lines().end())
                return frame;
        }
        return -1;
    }
    float _turn = 0;
};

TEST_F(WhirlwindTest, AWholeTurnCrossesAtTheMiddleAndThrowsWhatCanFlyWithinTheTrail) {
    Seconds(1.2f);
    EXPECT_TRUE(TakeLines().empty()) << "a trail of one point never turns";

    const int frames = WhirlUntilCross(40);
    EXPECT_GE(frames, 22) << "not before a whole turn";
    // Both colliders of the crate throw it; the eddy is narrower than its least radius.
    EXPECT_EQ(TakeLines(), (Texts{"cross", "push Crate", "push Crate", "eddy"}));
    EXPECT_LT(glm::distance(At("/Eye").GetTransform().Position(), glm::vec3(0, 1, 0)), 0.01f);
    EXPECT_LT(glm::distance(At("/EddyEye").GetTransform().Position(), glm::vec3(20, 1, 20)), 0.01f);
}

TEST_F(WhirlwindTest, ItCrossesAtMostOnceASecond) {
    Seconds(1.2f);
    ASSERT_GT(WhirlUntilCross(40), 0);
    TakeLines();
    for (int i = 0; i < 55; ++i)
        Whirl();
    EXPECT_TRUE(TakeLines().empty()) << "the trail keeps turning, but the second is not over";
    for (int i = 0; i < 10; ++i)
        Whirl();
    const Texts later = TakeLines();
    EXPECT_EQ(std::count(later.begin(), later.end(), "cross"), 1);
}

}  // namespace
}  // namespace Tests
