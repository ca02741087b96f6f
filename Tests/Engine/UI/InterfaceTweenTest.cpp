/*
 * Runs three tweens side by side on one canvas, a move, an image fade and a group fade, and
 * samples them once on the way and once after they end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InterfaceTweens.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class InterfaceTweenTest : public InterfaceTest {};

TEST_F(InterfaceTweenTest, MovesSnapToWholeUnitsAndFadesKeepTheColour) {
    StartScene(R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
      - CanvasGroup: {}
    children:
      - name: Box
        components:
          - RectTransform: {}
          - Image: {color: [0.2, 0.4, 0.6, 1]}
)");
    auto& rect = Get<Engine::RectTransform>("/Canvas/Box");
    auto& image = Get<Engine::UIImage>("/Canvas/Box");
    auto& group = Get<Engine::CanvasGroup>("/Canvas");
    // The last argument asks for whole units, which the rounding check below relies on.
    Engine::Tweens::MoveAnchored(rect, {101, -33}, 1, true).SetEase(Engine::Ease::Linear);
    Engine::Tweens::Fade(image, 0, 1).SetEase(Engine::Ease::Linear);
    Engine::Tweens::Fade(group, 0.5f, 1).SetEase(Engine::Ease::Linear);
    // The sample must fall strictly between start and end, so 20 frames have to be less than the
    // tween's length and the 60 that follow enough to finish it.
    Frames(20);
    const glm::vec2 p = rect.AnchoredPosition();
    EXPECT_GT(p.x, 0);
    EXPECT_LT(p.x, 101);
    EXPECT_EQ(p, glm::round(p)) << "snapped";
    // Exact equality holds because the fade changes alpha alone and leaves green as it was loaded.
    EXPECT_EQ(image.GetColor().g, 0.4f);
    EXPECT_GT(image.Alpha(), 0);
    EXPECT_LT(image.Alpha(), 1);
    Frames(60);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(101, -33));
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

}  // namespace
}  // namespace Tests
