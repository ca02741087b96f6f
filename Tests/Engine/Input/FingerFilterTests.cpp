/*
 * Checks which of the current fingers a FingerFilter lets through, and that filters held by a
 * component load from scene files. A filter has no list of its own to refresh: GetFingers answers
 * from the filter's fields and the fingers of the current frame, so a changed field counts at the
 * next call. The second test goes from scene text to a loaded component and ends with the error
 * for a bad value.
 */
#include "Engine/Input/FingerFilter.h"

#include <gtest/gtest.h>

#include "Engine/Core/Entity.h"
#include "Engine/Data/DataNode.h"
#include "Engine/Input/Input.h"
#include "Engine/Types/Register.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::FingerFilter;
using Engine::Input;
using Engine::MouseButton;
using glm::vec2;

/// Holds two filters, as a camera control does.
class Swiper : public Engine::Component {
public:
    static void Describe(Engine::Type<Swiper>& type) {
        type.Field("turn", &Swiper::turn).Field("zoom", &Swiper::zoom);
    }
    FingerFilter turn, zoom;
};

class FingerFilterTest : public EngineTest {
protected:
    FingerFilterTest() {
        // The fixture is built anew for each test, but the component type belongs to the whole
        // program. The static local makes the registration run once, however many tests use the
        // fixture.
        static const bool registered = [] {
            Engine::Register<Swiper>("Tests.Swiper");
            return true;
        }();
        (void)registered;
    }
};

TEST_F(FingerFilterTest, PassesOverInterfaceFingersAndKeepsToItsCountAndButtons) {
    Start();
    // The interface is the strip where y is below 100, so finger 1 at y 50 starts on it and finger
    // 2 at y 500 does not.
    Input::SetInterfaceHitTest([](vec2 at) { return at.y < 100; });
    Input::FingerDown(1, {10, 50});  // on the interface
    Input::FingerDown(2, {10, 500});
    Frames(1);
    FingerFilter filter;
    ASSERT_EQ(filter.GetFingers().size(), 1u) << "fingers that started over the interface are ignored";
    EXPECT_EQ(filter.GetFingers()[0].screenPosition, vec2(10, 500));
    filter.ignoreStartedOverInterface = false;
    EXPECT_EQ(filter.GetFingers().size(), 2u);

    // The count must match exactly. With too many fingers the filter gives none, not the first
    // one.
    filter.requiredFingerCount = 1;
    EXPECT_TRUE(filter.GetFingers().empty()) << "two fingers pass, one is asked for";
    filter.requiredFingerCount = 2;
    EXPECT_EQ(filter.GetFingers().size(), 2u);
    // Finger 1 is dropped before counting, which leaves one finger where two are asked for.
    filter.ignoreStartedOverInterface = true;
    EXPECT_TRUE(filter.GetFingers().empty()) << "the count is of the fingers that pass";

    // Back to the defaults, so the count from above no longer applies. Both touches are still
    // down.
    filter = FingerFilter{};
    filter.requiredMouseButtons = {MouseButton::Left, MouseButton::Right};
    Input::MouseDown(MouseButton::Left, {400, 400});
    Frames(1);
    EXPECT_TRUE(filter.GetFingers().empty()) << "the right button is not held";
    // Now two touches and the mouse are fingers, and both wanted buttons are held. The mouse is
    // the one finger that passes.
    Input::MouseDown(MouseButton::Right, {400, 400});
    Frames(1);
    ASSERT_EQ(filter.GetFingers().size(), 1u) << "touches never pass a filter that wants buttons";
    EXPECT_TRUE(filter.GetFingers()[0].mouse);
}

TEST_F(FingerFilterTest, DataFilesWriteFiltersAndAFilterKeepsItsSelectable) {
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Rig
    components:
      - Tests.Swiper:
          turn: {requiredFingerCount: 1, requiredMouseButtons: [Left, Middle]}
          zoom: {ignoreStartedOverInterface: false}
)");
    Start().LoadScene("Main");
    Engine::Entity& rig = *Engine().ActiveScene().Find("/Rig");
    Swiper& swiper = *rig.GetComponent<Swiper>();
    EXPECT_EQ(swiper.turn.requiredFingerCount, 1);
    EXPECT_EQ(swiper.turn.requiredMouseButtons,
              (std::vector<MouseButton>{MouseButton::Left, MouseButton::Middle}));
    EXPECT_TRUE(swiper.turn.ignoreStartedOverInterface) << "the default";
    EXPECT_FALSE(swiper.zoom.ignoreStartedOverInterface);
    swiper.zoom.SetRequiredSelectable(rig);
    EXPECT_EQ(swiper.zoom.requiredSelectable.Get(), &rig);

    Write("Scenes/Bad.yaml", R"(
entities:
  - name: Rig
    components: [{Tests.Swiper: {turn: {requiredMouseButtons: [Thumb]}}}]
)");
    try {
        Engine().LoadScene("Bad");
        FAIL() << "no throw";
    } catch (const Engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.yaml:4"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Thumb"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Tests
