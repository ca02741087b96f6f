/*
 * Tests action assets through real asset files: a test writes YAML, starts the engine or loads a
 * pool, fetches an action by path and invokes it, then checks the calls, transforms, velocities or
 * callbacks that result. YAML has to be written before the path is loaded, and an asset's
 * references lead to the same objects the test fetches, which is how a test can flip a flag or
 * read a counter used deep inside a composite. Sound and spawn tests also depend on the pool,
 * whose instances are handed out and taken back as frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Services/Actions/CompositeActions.h"
#include "GameCore/Services/Actions/ForceActions.h"
#include "GameCore/Services/Actions/PlayAudodestructSoundAction.h"
#include "GameCore/Services/Actions/SpawnAction.h"
#include "Tests/GameCore/Services/Pool/PoolTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// Writes down the entities it is invoked with (null for a plain Invoke) and may turn a flag off
/// after so many calls.
class CountingAction : public GameCore::GameAction {
public:
    void InvokeWithEntity(Engine::Entity* entity) override { Count(entity); }
    void Invoke() override { Count(nullptr); }

    // Kept in call order and not cleared by the action, so a test empties it between steps to
    // count each step from zero. The entities are not owned.
    std::vector<Engine::Entity*> calls;

private:
    void Count(Engine::Entity* entity) { calls.push_back(entity); }
};

class ActionTest : public PoolTest {
protected:
    ActionTest() {
        // The fixture is built anew for each test, but the type is registered once per process
        // because a function-local static is initialised a single time. The base is set to
        // GameAction, the type through which the composites hold their actions.
        static const bool registered = [] {
            Engine::Register<CountingAction>("Tests.CountingAction").base =
                Engine::TypeTable::Find(typeid(GameCore::GameAction));
            return true;
        }();
        (void)registered;
    }
    // Returns a reference to the object the engine holds, not a copy. The tests need that: the
    // counter fetched here must be the one the lists call, and a variable changed here must be the
    // one a condition reads.
    template <class T>
    T& Asset(const std::string& path) {
        return Engine().Assets().Load<T>(path);
    }
};

TEST_F(ActionTest, CompositesRunTheirActionsInOrderAndRepeatWhileStopsAtItsLimit) {
    // List names Count twice and Thrice repeats List three times, so nesting and order are covered
    // together. Never has a count of zero, and Loop has no end of its own while Flag stays true.
    Write("Data/Actions.yaml", R"(
assets:
  Count:
    Tests.CountingAction: {}
  Flag:
    BoolVariable: {_value: true}
  WhileFlag:
    BoolVariabaleCondition: {variable: $Data/Actions/Flag}
  List:
    ListAction: {actions: [$Data/Actions/Count, $Data/Actions/Count]}
  Thrice:
    RepaeatAction: {count: 3, action: $Data/Actions/List}
  Never:
    RepaeatAction: {count: 0, action: $Data/Actions/Count}
  Loop:
    RepeatWhileAction: {whileCondtion: $Data/Actions/WhileFlag, action: $Data/Actions/Count}
)");
    Start();
    auto& count = Asset<CountingAction>("Data/Actions/Count");
    Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Target");
    Asset<GameCore::RepaeatAction>("Data/Actions/Thrice").InvokeWithEntity(&entity);
    // Three rounds of a list with two entries give 6 calls, and each must carry the entity handed
    // to the outermost action.
    EXPECT_EQ(count.calls, std::vector<Engine::Entity*>(6, &entity));
    count.calls.clear();
    Asset<GameCore::RepaeatAction>("Data/Actions/Never").Invoke();
    EXPECT_TRUE(count.calls.empty());

    {
        // The block ends this expectation before the loop is run again with the flag off, when no
        // error line is due.
        ExpectLogError limit("Reached Limit of Max Operation");
        Asset<GameCore::RepeatWhileAction>("Data/Actions/Loop").Invoke();
    }
    // Nothing turns the flag off during the run, so the loop stops at its own limit after exactly
    // 1000 calls.
    EXPECT_EQ(count.calls.size(), 1000u);
    count.calls.clear();
    // With the flag false the condition fails before the first round, so the action is not called
    // even once.
    Asset<GameCore::BoolVariable>("Data/Actions/Flag").SetValue(false);
    Asset<GameCore::RepeatWhileAction>("Data/Actions/Loop").Invoke();
    EXPECT_TRUE(count.calls.empty()) << "and no error line";
}

TEST_F(ActionTest, EntityActivatorOnlyActivatesAndDeactivates) {
    Write("Data/Activator.yaml", "GameCore.EntityActivator: {}\n");
    Start();
    auto& activator = Asset<GameCore::EntityActivator>("Data/Activator");
    Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Target");
    activator.Deactivate(&entity);
    EXPECT_FALSE(entity.ActiveSelf());
    activator.Activate(&entity);
    EXPECT_TRUE(entity.ActiveSelf());
    // Neither generic entry point says whether to switch the entity on or off, so both throw
    // instead of picking one.
    EXPECT_THROW(activator.Invoke(), std::logic_error);
    EXPECT_THROW(activator.InvokeWithEntity(&entity), std::logic_error);
}

TEST_F(ActionTest, SpawnPlacesTheInstanceAtTheEntityWithAWorldOffset) {
    LoadPool(0, R"(
  - name: Spot
    position: [3, 0, 0]
    rotation: [0, 0, 90]
    scale: [2, 2, 2]
)");
    // Written after LoadPool but before the asset is first loaded, since its pool reference points
    // at the variable that LoadPool provides.
    Write("Data/Spawn.yaml", R"(
GameCore.SpawnAction:
  key: coin
  pool: $Data/Pool/Variable
  useOffset: true
  applyRotation: true
  applyScale: true
)");
    auto& spawn = Asset<GameCore::SpawnAction>("Data/Spawn");
    std::vector<Engine::Entity*> spawned;
    // The listener holds a reference to a local vector, so the action must not spawn again once
    // the test body has ended.
    spawn._onSpawned.AddListener(nullptr, [&](Engine::Entity* e) { spawned.push_back(e); });
    Engine::Entity& spot = *Engine().ActiveScene().Find("/Spot");
    spawn.InvokeWithEntity(&spot);
    ASSERT_EQ(spawned.size(), 1u);
    const Engine::Transform& coin = spawned[0]->GetTransform();
    EXPECT_NEAR(coin.Position().x, 3, 1e-5);
    // Spot is turned by 90 degrees about z. An offset of (0, 1, 0) turned with it would become
    // (-1, 0, 0) and put the coin at (2, 0, 0); the expected (3, 1, 0) shows it is added unturned.
    EXPECT_NEAR(coin.Position().y, 1, 1e-5) << "up in world space, whatever the entity's turn";
    // The dot product of two unit quaternions is 1 when they are equal, which compares the whole
    // rotation in one number.
    EXPECT_NEAR(glm::dot(coin.Rotation(), spot.GetTransform().Rotation()), 1, 1e-5);
    EXPECT_EQ(coin.LocalScale(), glm::vec3(2));
    // A plain invoke uses the entity for placement alone and leaves the instance under the pool's
    // holder for its key. SpawnWithParent below puts it under the entity instead.
    EXPECT_EQ(spawned[0]->Parent(), &Holder("coin"));

    GameCore::SpawnedObject* child = spawn.SpawnWithParent(&spot);
    EXPECT_EQ(child->GetEntity().Parent(), &spot);
}

TEST_F(ActionTest, ForcesPushTheBodyAndAnEntityWithoutOneIsReported) {
    Write("Data/Forces.yaml", R"(
assets:
  Target:
    TransformVariable: {}
  Toward:
    AddForceToObjectDirection: {forceMode: VelocityChange, forceMagnitude: 2, objectToDirection: $Data/Forces/Target}
  ByVector:
    AddForeceByVector: {forceMode: VelocityChange, forceMagnitude: 2, direction: [0, 1, 0]}
  Anywhere:
    AddForceInRandomDirection: {forceMode: VelocityChange, forceMagnitude: 3}
)");
    // Gravity is off so that the velocities read below come from the forces alone. Stone has no
    // Rigidbody and serves the error case at the end.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Ball
    components:
      - Rigidbody: {useGravity: false}
      - SphereCollider: {}
  - name: Goal
    position: [10, 0, 0]
  - name: Stone
)");
    Start().LoadScene("Main");
    Engine::Entity& ball = *Engine().ActiveScene().Find("/Ball");
    auto* body = ball.GetComponent<Engine::Rigidbody>();
    // The variable starts without a transform, so it must be set before Toward is invoked.
    Asset<GameCore::TransformVariable>("Data/Forces/Target")
        .SetValue(&Engine().ActiveScene().Find("/Goal")->GetTransform());
    Asset<GameCore::AddForceToObjectDirection>("Data/Forces/Toward").InvokeWithEntity(&ball);
    // The offset from Ball at 0 to Goal at 10 is used as it is, giving 10 and not the
    // forceMagnitude of 2. VelocityChange leaves mass out, so the number can be compared directly.
    EXPECT_NEAR(body->Velocity().x, 10, 1e-4) << "without useMagnutue the whole offset";
    Asset<GameCore::AddForeceByVector>("Data/Forces/ByVector").InvokeWithEntity(&ball);
    EXPECT_NEAR(body->Velocity().y, 2, 1e-4);
    // The earlier pushes left about (10, 2, 0). Without this reset the length below would mix them
    // with the random push.
    body->SetVelocity(glm::vec3(0));
    Asset<GameCore::AddForceInRandomDirection>("Data/Forces/Anywhere").InvokeWithEntity(&ball);
    EXPECT_NEAR(glm::length(body->Velocity()), 3, 1e-4) << "a unit direction times the magnitude";

    // Must be in place before the invoke, which is the call that logs the message.
    ExpectLogError missing("Object Stone (Entity) notContaind Rigidbody Component");
    Asset<GameCore::AddForeceByVector>("Data/Forces/ByVector")
        .InvokeWithEntity(Engine().ActiveScene().Find("/Stone"));
}

TEST_F(ActionTest, ASecondSoundReplacesTheFirstCallbackWhichRunsWhenTheFirstSoundEnds) {
    GameCore::Pool& pool = LoadPool(0, "", "    - AudioSource: {_playOnAwake: false}\n", "Sound");
    Write("Data/Beep.yaml",
          "GameCore.PlayAudodestructSoundAction: {pool: $Data/Pool/Variable, _3D: false}\n");
    auto clip = std::make_unique<Engine::AudioClip>();
    // 50 one-byte samples at 100 per second last 0.5 seconds, or 30 frames at 60 per second. The
    // frame counts below are chosen around that length.
    clip->SetSound({1, 100, 8, std::vector<uint8_t>(50, 128)});  // half a second
    // Taken before the move, because the unique pointer is empty afterwards while the clip itself
    // lives on with the engine's assets.
    Engine::AudioClip& beep = *clip;
    Engine().Assets().Add(std::move(clip), "Sounds/Beep");
    auto& action = Asset<GameCore::PlayAudodestructSoundAction>("Data/Beep");
    action.clip = &beep;
    int completions = 0;
    action._onComplete.AddListener(nullptr, [&] { ++completions; });
    std::vector<std::string> callbacks;

    Engine::Entity& where = Engine().ActiveScene().CreateEntity("Where");
    action.Play(&where, [&] { callbacks.push_back("first"); });
    EXPECT_TRUE(pool.PoolDict().at("Sound").empty()) << "the playing instance is handed out";
    Frames(10);
    // Starts at frame 10 while the first sound still plays. The action holds one callback, so this
    // one takes the place of "first", although both sounds go on.
    action.Play(&where, [&] { callbacks.push_back("second"); });
    // Reaches frame 32: past the first sound's end near 30, but short of the second's near 40.
    Frames(22);
    EXPECT_EQ(callbacks, std::vector<std::string>{"second"})
        << "the first sound's end runs the callback held";
    EXPECT_EQ(completions, 1);
    // Reaches frame 44, past the second end. The callback was used up by the first, while
    // _onComplete is raised for both sounds.
    Frames(12);
    EXPECT_EQ(callbacks.size(), 1u) << "the second sound's end has none left";
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(pool.PoolDict().at("Sound").size(), 2u) << "both instances went back";
}

}  // namespace
}  // namespace Tests
