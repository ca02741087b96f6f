/*
 * Checks small scene helpers for cameras, movement, colour, child objects, fills and a frame
 * counter. Each test builds a scene from YAML, runs a known number of frames and reads the result
 * from the engine component the helper acts on. Expected values follow from 60 frames making one
 * second. Some tests set global state, namely held keys and the time scale, which has to be put
 * back for later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/ColorVariable.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Services/Visuals/CullingCameraLayersDistances.h"
#include "GameCore/Services/Visuals/FPSCounter.h"
#include "GameCore/Services/Visuals/Rotator.h"
#include "GameCore/Services/Visuals/SceneHelpers.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class VisualHelperTest : public InterfaceTest {
protected:
    // Held keys belong to the static Input and would reach the next test. Releasing them here also
    // covers a test that ends early.
    ~VisualHelperTest() override {
        for (Engine::KeyCode key : {Engine::KeyCode::W, Engine::KeyCode::S, Engine::KeyCode::D})
            Engine::Input::Release(key);
    }
    // The text passed in must be list items indented by two spaces, since it goes straight under
    // the entities key. The fill variable is written before the scene starts because a scene may
    // refer to it.
    void Build(const std::string& entities) {
        Write("Data/Fill.yaml", "assets:\n  Level: {FloatVariable: {_value: 15}}\n");
        StartScene("entities:\n" + entities);
    }
};

// Makes a YAML list with one entry per layer, each at distance 7. Table(2) gives [{_layer: 0,
// _distance: 7}, {_layer: 1, _distance: 7}].
std::string Table(int entries) {
    std::string list;
    for (int i = 0; i < entries; ++i)
        list += (i ? ", " : "") + std::string("{_layer: ") + std::to_string(i) + ", _distance: 7}";
    return "[" + list + "]";
}

TEST_F(VisualHelperTest, ACullingTableOfTheWrongLengthIsRebuiltAtTheDefaultDistance) {
    // One entry too few, the right 32 and one too many. Only the right length keeps the table's 7;
    // the others fall back to the default 20.
    for (int entries : {31, 32, 33}) {
        SCOPED_TRACE(entries);
        Build(
            "  - name: Eye\n    components:\n      - Camera: {}\n      - CullingCameraLayersDistances: "
            "{_defaultDistance: 20, _disatnces: " +
            Table(entries) + "}\n");
        const Engine::Camera& camera = Get<Engine::Camera>("/Eye");
        const float expected = entries == 32 ? 7.0f : 20.0f;
        // The first and last layers stand for the whole table, as a wrong length shows most easily
        // at its ends.
        EXPECT_EQ(camera.CullDistance(0), expected);
        EXPECT_EQ(camera.CullDistance(31), expected);
    }
}

TEST_F(VisualHelperTest, ARotatorTurnsOnlyWithAnAxisAndOnlyInGameTime) {
    Build("  - name: Top\n    components: [{Rotator: {}}]\n");
    auto& rotator = Get<GameCore::Rotator>("/Top");
    // With no axis set, half a second of frames must leave the rotation exactly at identity.
    Frames(30);
    EXPECT_EQ(rotator.Rotation(), Engine::QuaternionIdentity());
    rotator.SetAxis_up();
    // One second at the rotator's default speed turns it by ten degrees.
    Frames(60);
    EXPECT_NEAR(Engine::EulerAngles(rotator.Rotation()).y, 10, 0.5f);
    // Another second at scale 0 would bring the angle to 20 if the rotator used real time.
    Engine::Time::SetTimeScale(0);
    Frames(60);
    Engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Engine::EulerAngles(rotator.Rotation()).y, 10, 0.5f);
}

TEST_F(VisualHelperTest, ABillboardFacesTheMainCameraAndAWorldCanvasTakesIt) {
    Write("Data/Paint.yaml", "assets:\n  Red: {ColorVariable: {_value: [1, 0, 0, 1]}}\n");
    Build(R"(  - name: Eye
    position: [0, 0, -10]
    components: [{Camera: {}}]
  - name: Sign
    position: [0, 0, 5]
    components:
      - LookAtMainCamera: {}
      - Canvas: {renderMode: World}
      - CanvasWolrdCameraSetter: {}
      - MeshRenderer: {}
      - ColorMaterialChanger: {_renderer: .}
)");
    Frames(1);
    const Engine::Vector3 forward = At("/Sign").GetTransform().Forward();
    // The camera at z -10 lies straight behind the sign at z 5, so facing it means a forward
    // vector of (0, 0, -1).
    EXPECT_NEAR(forward.z, -1, 1e-4f);
    // The canvas names no camera in the scene, so this one was set by the component beside it.
    EXPECT_EQ(Get<Engine::Canvas>("/Sign").WorldCamera(), &Get<Engine::Camera>("/Eye"));
    auto& red = Engine().Assets().Load<GameCore::ColorVariable>("Data/Paint/Red");
    Get<GameCore::ColorMaterialChanger>("/Sign").SetColor(&red);
    EXPECT_EQ(Get<Engine::MeshRenderer>("/Sign").GetMaterial().baseColor, Engine::Color(1, 0, 0, 1));
}

TEST_F(VisualHelperTest, AChildSwitchLeavesItsOwnEntityAsItIs) {
    Build(
        "  - name: Parent\n    components: [{SetActiveChilds: {}}]\n    children: [{name: A}, {name: B}]\n");
    // This call goes to the component, not the entity: it switches the children and leaves the
    // parent active.
    Get<GameCore::SetActiveChilds>("/Parent").SetActive(false);
    EXPECT_TRUE(At("/Parent").ActiveSelf());
    EXPECT_FALSE(At("/Parent/A").ActiveSelf());
    EXPECT_FALSE(At("/Parent/B").ActiveSelf());
}

TEST_F(VisualHelperTest, AFillFollowsItsVariableBetweenMinAndMaxAndStaysFiniteWhenTheyMeet) {
    struct Case {
        float min, max, value, fill;
    };
    // With limits 10 and 20, a value of 15 gives (15 - 10) / 10 = 0.5, while 25 and 5 give 1.5 and
    // -0.5 and are held to 1 and 0. Equal limits would divide by zero, so 0 is expected instead.
    for (const Case& c :
         {Case{10, 20, 15, 0.5f}, Case{10, 20, 25, 1}, Case{10, 20, 5, 0}, Case{10, 10, 10, 0}}) {
        SCOPED_TRACE(c.value);
        Build(
            "  - name: Canvas\n    components: [{Canvas: {}}]\n    children:\n      - name: Bar\n"
            "        components:\n          - RectTransform: {}\n          - Image: {type: Filled}\n"
            "          - ImageFillSetter: {Variable: $Data/Fill/Level, Min: " +
            std::to_string(c.min) + ", Max: " + std::to_string(c.max) + ", Image: .}\n");
        // Comes after Build, which writes the variable with 15 and starts the scene; setting it
        // earlier would not act on the running setter.
        Engine().Assets().Load<GameCore::FloatVariable>("Data/Fill/Level").SetValue(c.value);
        Frames(1);
        EXPECT_FLOAT_EQ(Get<Engine::UIImage>("/Canvas/Bar").FillAmount(), c.fill);
    }
}

TEST_F(VisualHelperTest, KeysMoveAtTheSameRateStraightOrAslantAndOppositeKeysCancel) {
    Build("  - name: Box\n    components: [{KeyboardMover: {MoveRate: 6}}]\n");
    Engine::Input::Press(Engine::KeyCode::W);
    Engine::Input::Press(Engine::KeyCode::D);
    Frames(60);
    const Engine::Vector3 moved = At("/Box").GetTransform().Position();
    // The direction is brought to length 1 before the rate applies, so each axis gets 6 * 0.7071,
    // about 4.24, in a second. Without that each would get 6 and slanted movement would be faster.
    EXPECT_NEAR(moved.x, 6 * 0.7071f, 0.15f);
    EXPECT_NEAR(moved.y, 6 * 0.7071f, 0.15f);
    Engine::Input::Release(Engine::KeyCode::D);
    // W is still down, so S now cancels it. No frame runs between the key changes, which is why
    // the position can be compared exactly.
    Engine::Input::Press(Engine::KeyCode::S);
    Frames(30);
    EXPECT_EQ(At("/Box").GetTransform().Position(), moved);
}

TEST_F(VisualHelperTest, TheFrameCounterShowsSixtyTwiceASecond) {
    Build(
        "  - name: Canvas\n    components: [{Canvas: {}}]\n    children:\n      - name: Fps\n"
        "        components: [{RectTransform: {}}, {Label: {}}, {GameCore.DebugUtils.FPSCounter: {}}]\n");
    auto& counter = Get<GameCore::DebugUtils::FPSCounter>("/Canvas/Fps");
    // 40 frames end the first half-second count at about frame 30 and leave the second under way.
    Frames(40);
    EXPECT_GT(counter.CurrentFps(), 0) << "the first half second has been counted";
    Frames(30);  // the second half second, counted whole
    EXPECT_EQ(counter.CurrentFps(), 60);
    EXPECT_EQ(Get<Engine::Label>("/Canvas/Fps").Text(), "60 FPS");
}

}  // namespace
}  // namespace Tests
