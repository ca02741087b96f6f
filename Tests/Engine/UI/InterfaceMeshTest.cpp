/*
 * Builds the mesh of one canvas from a small scene and checks the vertices and draw runs that come
 * out. Pictures and sprite files are written first, since the scene names them when it loads. The
 * scene then puts graphics under plain, nested, parent-ignoring and fully transparent groups and
 * under a mask, so that alpha and batching can be read from one mesh.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/InterfaceMesh.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class InterfaceMeshTest : public InterfaceTest {};

TEST_F(InterfaceMeshTest, GroupsMultiplyTheirAlphaAndRunsBreakOnlyAtANewPictureOrClip) {
    Write("Interface/A.yaml", "Sprite: {path: Interface/A.png}\n");
    Write("Interface/B.yaml", "Sprite: {path: Interface/B.png}\n");
    for (const char* name : {"A", "B"})
        Engine::SavePng(Engine::Image{2, 2, std::vector<uint8_t>(16, 255)},
                        Resources() / "Interface" / (std::string(name) + ".png"));
    StartScene(R"(
entities:
  - name: Canvas
    components:
      - Canvas: {}
      - CanvasGroup: {alpha: 0.5}
    children:
      - name: One
        components: [RectTransform: {}, Image: {sprite: $Interface/A}]
      - name: Two
        components: [RectTransform: {}, Image: {sprite: $Interface/A}]
      - name: Faded
        components: [RectTransform: {}, CanvasGroup: {alpha: 0.5}, Image: {sprite: $Interface/A}]
      - name: Other
        components: [RectTransform: {}, Image: {sprite: $Interface/B}]
      - name: Alone
        components: [RectTransform: {}, CanvasGroup: {alpha: 0.8, ignoreParentGroups: true}, Image: {sprite: $Interface/B}]
      - name: Window
        components: [RectTransform: {}, RectMask: {}]
        children:
          - name: Inside
            components: [RectTransform: {}, Image: {sprite: $Interface/B}]
      - name: Hidden
        components: [RectTransform: {}, CanvasGroup: {alpha: 0}, Image: {sprite: $Interface/A}]
)");
    Engine::InterfaceMesh mesh;
    Engine::BuildCanvasMesh(Get<Engine::Canvas>("/Canvas"), mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u * 4u) << "a quad for each graphic but the hidden one";
    // Quads follow scene order at four vertices apiece: One is 0, Faded is 2, Alone is 4 and
    // Inside is 5. Adding or moving an element shifts these indices.
    auto alphaOf = [&](int quad) { return mesh.vertices[static_cast<size_t>(quad) * 4].color.w; };
    // The canvas group alone gives 0.5 x 255 = 127.5, rounded to 128. Faded gets 0.5 x 0.5 x 255 =
    // 63.75, so 64, and Alone 0.8 x 255 = 204.
    EXPECT_EQ(alphaOf(0), 128);
    EXPECT_EQ(alphaOf(2), 64) << "nested groups multiply";
    EXPECT_EQ(alphaOf(4), 204) << "a group that ignores its parents";
    EXPECT_EQ(mesh.vertices[0].color.x, 128) << "colours come premultiplied";

    ASSERT_EQ(mesh.draws.size(), 3u) << "A three times, B twice, then B again inside the mask";
    EXPECT_EQ(mesh.draws[0].indexCount, 3u * 6u);
    // Other and Alone share a run although their alphas differ, because alpha is stored in the
    // vertices.
    EXPECT_EQ(mesh.draws[1].indexCount, 2u * 6u);
    EXPECT_TRUE(mesh.draws[2].clipped);
    EXPECT_EQ(mesh.draws[2].clip, Get<Engine::RectTransform>("/Canvas/Window").ScreenRect());
}

}  // namespace
}  // namespace Tests
