/*
 * Checks that HorizontalSnapScrolling glides the content to the nearest page, holds off during a
 * drag or fast movement, and scales pages by how near the centre they are. Build makes three pages
 * 200 wide with gaps of 10, so page i is centred at a content x of -210 * i. The tests call
 * PhysicsStep themselves, which fixes how many steps each glide gets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "GameCore/Services/Scrolling/HorizontalSnapScrolling.h"
#include "Tests/Engine/UI/InterfaceTest.h"

namespace Tests {
namespace {

class SnapScrollingTest : public InterfaceTest {
protected:
    // The extra settings are pasted inside the braces after the last one, so they must begin with
    // a comma.
    void Build(const std::string& extra = "") {
        StartScene(R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - {name: Page, components: [{RectTransform: {sizeDelta: [200, 100]}}]}
      - name: Pager
        components:
          - RectTransform: {sizeDelta: [400, 300]}
          - ScrollRect: {content: Content, vertical: false}
          - HorizontalSnapScrolling: {panTemplate: ../Page, panCount: 3, panOffset: 10, snapSpeed: 10)" +
                   extra + R"(}
        children:
          - {name: Content, components: [{RectTransform: {}}]}
)");
    }
    HorizontalSnapScrolling& Pager() { return Get<HorizontalSnapScrolling>("/Canvas/Pager"); }
    Engine::ScrollRect& View() { return Get<Engine::ScrollRect>("/Canvas/Pager"); }
    Engine::RectTransform& Content() { return Get<Engine::RectTransform>("/Canvas/Pager/Content"); }
    void Rest(float x) {
        Content().SetAnchoredPosition({x, 0});
        // Clears any speed the view still has, since a fast view would not snap.
        View().StopMovement();
    }
};

TEST_F(SnapScrollingTest, PagesSitOneWidthAndAGapApartAndTheContentGlidesToTheNearest) {
    Build();
    ASSERT_EQ(Pager().Pages().size(), 3u);
    EXPECT_FLOAT_EQ(Pager().Pages()[2]->GetTransform().LocalPosition().x -
                        Pager().Pages()[1]->GetTransform().LocalPosition().x,
                    210);
    Rest(-330);  // page 1 rests at -210, page 2 at -420
    // From -330 it is 120 to page 1 but only 90 to page 2, so page 2 wins. The glide closes the
    // distance over many steps, hence the loop and the tolerance.
    for (int i = 0; i < 50; ++i)
        Pager().PhysicsStep();
    EXPECT_EQ(Pager().SelectedPage(), 2);
    EXPECT_NEAR(Content().AnchoredPosition().x, -420, 0.5f);
    EXPECT_FALSE(View().Inertia());
}

TEST_F(SnapScrollingTest, ADragOrAFastViewIsLeftAloneAndExactly400StillSnaps) {
    Build();
    Rest(-330);
    Pager().Scrolling(true);
    EXPECT_TRUE(View().Inertia());
    Pager().PhysicsStep();
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, -330);
    Pager().Scrolling(false);

    // Just above the limit of 400: the step neither moves the content nor turns inertia off.
    View().SetVelocity({401, 0});
    Pager().PhysicsStep();
    EXPECT_FLOAT_EQ(Content().AnchoredPosition().x, -330);
    EXPECT_TRUE(View().Inertia());

    // The sign shows that the size of the speed counts, not its direction. At exactly 400 the two
    // rules part: the content already glides towards -420, but inertia is still on, while at rest
    // it is switched off.
    View().SetVelocity({-400, 0});
    Pager().PhysicsStep();
    EXPECT_TRUE(View().Inertia());
    EXPECT_LT(Content().AnchoredPosition().x, -330);
}

TEST_F(SnapScrollingTest, TheCentredPageGrowsTheOthersShrinkAndScalesStayFiniteAtRest) {
    // An offset of 1 lets the centred page grow to 1.3; with 0 it ends at 0.8 like the far one.
    // Zero offset at zero distance is the case where a ratio of the two would be no number.
    for (const char* offset : {"1", "0"}) {
        SCOPED_TRACE(offset);
        Build(std::string(", useScale: true, scaleSpeed: 10, scaleOffset: ") + offset);
        Rest(-420);  // exactly on page 2: a distance of zero
        // Scales also change a little per step, so a hundred steps bring them within 0.01 of their
        // end values.
        for (int i = 0; i < 100; ++i)
            Pager().PhysicsStep();
        const Engine::Vector3 centred = Pager().Pages()[2]->GetTransform().LocalScale();
        const Engine::Vector3 far = Pager().Pages()[0]->GetTransform().LocalScale();
        EXPECT_TRUE(std::isfinite(centred.x) && std::isfinite(centred.y));
        EXPECT_NEAR(centred.x, std::string(offset) == "1" ? 1.3f : 0.8f, 0.01f);
        EXPECT_NEAR(far.x, 0.8f, 0.01f);
    }
}

}  // namespace
}  // namespace Tests
