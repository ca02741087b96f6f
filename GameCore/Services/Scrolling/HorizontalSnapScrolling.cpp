/*
 * Builds a row of page copies and pulls the content towards the nearest one while the view is slow
 * and not being dragged. `FirstFrame` fills `instPans`, `pansPos` and `pansScale`, which share one
 * index per page, and `PhysicsStep` relies on them at every fixed step. `Scrolling` sets the drag
 * flag that holds the snapping back and turns the view's inertia on again after `PhysicsStep` has
 * switched it off. `pansPos` holds content positions, not page positions: the x at which the
 * content brings that page to rest.
 */
#include "GameCore/Services/Scrolling/HorizontalSnapScrolling.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

using GameCore::Checked;

namespace {

// Above this many canvas units a second the view glides on instead of snapping.
constexpr float snapVelocity = 400;

// Moves from `from` to `to` by an eased share of the way: `t` 0.25 becomes 0.15625, and 1 or more
// lands on `to`. Callers pass the current value as `from` on each step, so the movement slows as
// it nears the target.
float SmoothStep(float from, float to, float t) {
    t = Engine::Clamp01(t);
    const float s = t * t * (3 - 2 * t);
    return from * (1 - s) + to * s;
}

}  // namespace

void HorizontalSnapScrolling::Describe(Engine::Type<HorizontalSnapScrolling>& type) {
    using Self = HorizontalSnapScrolling;
    type.Field("panCount", &Self::panCount)
        .Field("panOffset", &Self::panOffset)
        .Field("snapSpeed", &Self::snapSpeed)
        .Field("useScale", &Self::useScale)
        .Field("scaleOffset", &Self::scaleOffset)
        .Field("MinScale", &Self::MinScale)
        .Field("MaxScale", &Self::MaxScale)
        .Field("scaleSpeed", &Self::scaleSpeed)
        .Field("panTemplate", &Self::panTemplate)
        .Field("_scrollRect", &Self::_scrollRect)
        .Field("instPans", &Self::instPans)
        .Field("pansPos", &Self::pansPos)
        .Field("pansScale", &Self::pansScale)
        .Field("contentVector", &Self::contentVector)
        .Field("selectedPanID", &Self::selectedPanID)
        .Field("isScrolling", &Self::isScrolling)
        .Operation("Scrolling", &Self::Scrolling)
        .Property("scrollRect", &Self::scrollRect)
        .Property("contentRect", &Self::contentRect)
        .Property("viewportRect", &Self::viewportRect);
}

Engine::ScrollRect* HorizontalSnapScrolling::scrollRect() {
    if (!_scrollRect) _scrollRect = GetEntity().GetComponent<Engine::ScrollRect>();
    return _scrollRect.Get();
}

Engine::RectTransform* HorizontalSnapScrolling::contentRect() {
    return Checked(scrollRect()).Content();
}

Engine::RectTransform* HorizontalSnapScrolling::viewportRect() {
    return &Checked(scrollRect()).Viewport();
}

// Inertia is not touched on release, so a fast fling keeps gliding until `PhysicsStep` finds it
// slow enough or at an end.
void HorizontalSnapScrolling::Scrolling(bool scroll) {
    isScrolling = scroll;
    if (scroll) Checked(scrollRect()).SetInertia(true);
}

void HorizontalSnapScrolling::FirstFrame() {
    // A negative count is treated as 0, since the cast to `size_t` below would turn it into a huge
    // size.
    const int count = std::max(panCount, 0);
    pansPos.assign(static_cast<size_t>(count), Engine::Vector2(0));
    pansScale.assign(static_cast<size_t>(count), Engine::Vector2(0));
    Engine::RectTransform& page = Checked(panTemplate.Get());
    for (int i = 0; i < count; ++i) {
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(page.GetEntity(), &GetEntity());
        if (i > 0) {
            // Each copy is placed from the one before, which is still `instPans.back()` because
            // the new copy is appended last. With pages 300 wide, an offset of 20 and the first at
            // 0, the pages stand at 0, 320 and 640.
            const Engine::Vector3 previous = instPans.back()->GetTransform().LocalPosition();
            const Engine::Vector3 own = copy.GetTransform().LocalPosition();
            const Engine::Vector3 placed{previous.x + page.SizeDelta().x + static_cast<float>(panOffset),
                                         own.y, 0};
            copy.GetTransform().SetLocalPosition(placed);
            // Negated because the content moves left to show a page further right: the page at 320
            // rests at content x -320. Page 0 keeps the 0 from `assign`.
            pansPos[static_cast<size_t>(i)] = -Engine::Vector2(placed.x, placed.y);
        }
        instPans.emplace_back(&Checked(copy.GetComponent<Engine::RectTransform>()));
    }
}

// The scale falls as the distance grows. With a reach of 100 and the default limits, a distance of
// 200 gives 0.5 + 0.3 = 0.8, and one of 50 gives a ratio of 2, cut to 1, so 1.3. The 0.3 is added
// after the clamp, so results run from `MinScale + 0.3` to `MaxScale + 0.3`.
float HorizontalSnapScrolling::TargetScale(float distance) const {
    const float reach = scaleOffset * static_cast<float>(panOffset);
    // At a page's resting place the ratio is taken at its limit, not as 0 / 0 or a division by 0.
    const float ratio = distance > 0 ? reach / distance
                                     : (reach > 0 ? std::numeric_limits<float>::max()
                                                  : (reach < 0 ? -std::numeric_limits<float>::max() : 0.0f));
    return Engine::Clamp(ratio, MinScale, MaxScale) + 0.3f;
}

void HorizontalSnapScrolling::PhysicsStep() {
    // Covers a count of 0 and a step that comes before `FirstFrame`; `front()` and `back()` below
    // need at least one entry.
    if (pansPos.empty()) return;
    Engine::ScrollRect& view = Checked(scrollRect());
    Engine::RectTransform& content = Checked(view.Content());
    const float x = content.AnchoredPosition().x;
    // With pages running to the right the resting positions descend, so the front is the upper end
    // of the range and the back the lower one.
    if (!isScrolling && (x >= pansPos.front().x || x <= pansPos.back().x)) view.SetInertia(false);

    const float dt = Engine::Time::FixedDeltaTime();
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < pansPos.size(); ++i) {
        const float distance = std::abs(x - pansPos[i].x);
        // The strict comparison lets the lower index win a tie: halfway between 0 and -320, page 0
        // is selected. This runs before the `continue`, so selection works with scaling off as
        // well.
        if (distance < nearest) {
            nearest = distance;
            selectedPanID = static_cast<int>(i);
        }
        if (!useScale || !instPans[i]) continue;
        Engine::Transform& page = instPans[i]->GetTransform();
        const float target = TargetScale(distance);
        const Engine::Vector3 scale = page.LocalScale();
        pansScale[i] = {SmoothStep(scale.x, target, scaleSpeed * dt),
                        SmoothStep(scale.y, target, scaleSpeed * dt)};
        page.SetLocalScale({pansScale[i].x, pansScale[i].y, 0});
    }

    const float speed = std::abs(view.Velocity().x);
    if (speed < snapVelocity && !isScrolling) view.SetInertia(false);
    // The speed is tested so that inertia and snapping do not pull against each other: above the
    // limit the glide goes on untouched, below it inertia is already off when the content is
    // moved.
    if (speed > snapVelocity || isScrolling) return;
    // Only x is computed; y is written back as `contentVector` holds it, 0 by default.
    contentVector.x = SmoothStep(x, pansPos.at(static_cast<size_t>(selectedPanID)).x, snapSpeed * dt);
    content.SetAnchoredPosition(contentVector);
}
