/*
 * Loads small yaml scenes into the engine and checks components that watch a distance, restore a
 * pose, show a stored string and animate a power-up. Run writes an entity list as the main scene
 * and loads it, and the tests then move transforms, step frames or call setters, and read the
 * outcome through At. What the distance watches report arrives in the Recorder's journal, in the
 * order it was said. Data files that a scene refers to are written before Run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/Quests/Utilities/WorldUtilities.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class WorldUtilitiesTest : public EngineTest {
protected:
    // The text is glued straight under the "entities:" key, so it has to begin with a line break
    // and indent its list items by two spaces.
    void Run(const std::string& entities) {
        Recorder::Prepare();
        Write("Scenes/Main.yaml", "entities:\n" + entities);
        Start().LoadScene("Main");
    }
    // The path must exist, because the result of Find is dereferenced without a check. The active
    // scene is asked anew on each call, so a path also works after a reload.
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    LogGuard guard;
};

TEST_F(WorldUtilitiesTest, TheDistanceWatchSpeaksOnceAtEachChange) {
    Write("Data/Target.yaml", "TransformVariable: {}\n");
    Run(R"(
  - name: Target
    position: [12, 0, 0]
    components: [{TransformVariableSetter: {variable: $Data/Target}}]
  - name: Near
    components:
      - ActionByDistance: {_target: $Data/Target, OnAction: [{target: ".:Recorder", call: TakeBool}]}
      - Recorder: {}
  - name: Far
    components:
      - ActionByDistance: {_target: $Data/Target, _side: Outside, OnAction: [{target: ".:Recorder", call: TakeBool}]}
      - Recorder: {}
)");
    // Both watchers stand at the origin with the target 12 away. Far, which watches the outside,
    // reports at once, while Near has nothing to say yet.
    Frames(1);
    EXPECT_EQ(Recorder::Journal(), std::vector<std::string>{"Far:true"});
    At("/Target").GetTransform().SetPosition({9, 0, 0});
    Frames(2);
    At("/Target").GetTransform().SetPosition({11, 0, 0});
    Frames(2);
    // The moves to 9 and to 11 lie on either side of the watched distance. Two frames pass after
    // each, yet each watcher adds a single entry per crossing.
    EXPECT_EQ(Recorder::Journal(),
              (std::vector<std::string>{"Far:true", "Near:true", "Far:false", "Near:false", "Far:true"}));
}

TEST_F(WorldUtilitiesTest, AStartPoseComesBackWhenDisabledAndAStoredTextShows) {
    Run(R"(
  - name: Crate
    position: [1, 2, 3]
    rotation: [0, 90, 0]
    components: [{ReturnToStartPosition: {}}]
  - name: Name
    components:
      - Label: {}
      - SavedStringToText: {_key: PlayerName, _defult: Nobody}
)");
    EXPECT_EQ(At("/Name").GetComponent<Engine::Label>()->Text(), "Nobody");
    Engine::Transform& crate = At("/Crate").GetTransform();
    const glm::quat start = crate.Rotation();
    crate.SetPosition({7, 7, 7});
    crate.SetRotation(glm::quat(1, 0, 0, 0));
    At("/Crate").SetActive(false);
    EXPECT_NEAR(glm::distance(crate.Position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(crate.Rotation(), start)), 1, 1e-5f);

    Engine().GetSettings().SetString("PlayerName", "Lulu");
    // The label gets its text during loading, so the scene is loaded again after the setting is
    // stored.
    Engine().LoadScene("Main");
    EXPECT_EQ(At("/Name").GetComponent<Engine::Label>()->Text(), "Lulu");
}

TEST_F(WorldUtilitiesTest, APowerUpBobsAndPulsesAroundItsStartUnlessItsCyclesAreZero) {
    Run(R"(
  - name: Holder
    position: [0, 5, 0]
    children:
      - name: Apple
        components: [{PowerUpAnimation: {rotationSpeedsInDegreePerSecond: [0, 90, 0]}}]
      - name: Still
        components: [{PowerUpAnimation: {scaleCycleDuration: 0, yOffsetCycleDuration: 0}}]
  - name: Turned
    rotation: [0, 0, 90]
    children:
      - name: Spinner
        components:
          - PowerUpAnimation: {rotationSpeedsInDegreePerSecond: [0, 90, 0], rotationType: WorldAxis, _animateScale: false, _animateYOffset: false}
)");
    // Each extreme starts beyond the far end of the expected range, so the first frame replaces
    // all four. The values read are local, so the Holder's height of 5 does not enter into them.
    float lowest = 10, highest = -10, smallest = 10, largest = -10;
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        const Engine::Transform& apple = At("/Holder/Apple").GetTransform();
        lowest = std::min(lowest, apple.LocalPosition().y);
        highest = std::max(highest, apple.LocalPosition().y);
        smallest = std::min(smallest, apple.LocalScale().x);
        largest = std::max(largest, apple.LocalScale().x);
    }
    EXPECT_NEAR(lowest, -1, 0.01f);
    EXPECT_NEAR(highest, 1, 0.01f);
    EXPECT_NEAR(smallest, 0.5f, 0.01f);
    EXPECT_NEAR(largest, 1.5f, 0.01f);
    const Engine::Transform& still = At("/Holder/Still").GetTransform();
    EXPECT_EQ(still.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(still.LocalScale(), glm::vec3(1));

    // A spin about the world's up axis keeps the world's up, however the parent is turned.
    const glm::quat spun = At("/Turned/Spinner").GetTransform().Rotation() *
                           glm::inverse(At("/Turned").GetTransform().Rotation());
    // Multiplying by the inverse of the parent's rotation leaves the spin in world space. If it
    // ran about the parent's tilted axis instead, it would carry world up away.
    EXPECT_NEAR(glm::distance(spun * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 0, 1e-4f);
    // The w part is the cosine of half the angle, so less than 0.99 means a turn of more than
    // about 16 degrees. Without this check a spinner that never moved would pass.
    EXPECT_LT(std::abs(spun.w), 0.99f);

    auto& apple = *At("/Holder/Apple").GetComponent<QuestEngine::PowerUpAnimation>();
    // The setters put the rotation and the scale back within the call, as no frame runs before the
    // checks.
    apple.SetAnimateRotation(false);
    EXPECT_NEAR(std::abs(At("/Holder/Apple").GetTransform().LocalRotation().w), 1, 1e-5f);
    apple.SetAnimateScale(false);
    EXPECT_EQ(At("/Holder/Apple").GetTransform().LocalScale(), glm::vec3(1));
}

}  // namespace
}  // namespace Tests
