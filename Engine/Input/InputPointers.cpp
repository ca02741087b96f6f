/*
 * Collects touch and mouse events between frames and publishes them as one steady picture per
 * frame. Feeding calls edit the tracked fingers and the fed mouse values; AdvancePointers copies
 * these into the frame's fields, which the getters read. A tracked finger is fed, seen in a frame,
 * marked as up, shown once more and then erased. The left mouse button takes the same path as a
 * touch, told apart by its mouse flag.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputState.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

using namespace InputDetail;

Pointers& pointers() {
    return InputState().pointers;
}

uint32_t bit(MouseButton button) {
    // A value outside the enumeration gives no bit, so pressing it changes nothing and it reads as
    // not held.
    auto place = static_cast<uint32_t>(button);
    return place <= static_cast<uint32_t>(MouseButton::Middle) ? 1u << place : 0u;
}

/// The finger of that source and id that has not come up yet.
TrackedFinger* live(bool mouse, int64_t id) {
    for (TrackedFinger& finger : pointers().tracked) {
        // Skipping fingers already up lets an id go down again before the next frame: it gets a
        // new record, while the old one still reports its release.
        if (finger.mouse == mouse && finger.id == id && !finger.fedUp) return &finger;
    }
    return nullptr;
}

int freeIndex() {
    const std::vector<TrackedFinger>& tracked = pointers().tracked;
    // With 0 and 2 taken this returns 1. A finger that is up but not yet shown as such keeps its
    // index, since both would appear in the same frame.
    for (int index = 0;; ++index) {
        if (std::none_of(tracked.begin(), tracked.end(),
                         [index](const TrackedFinger& f) { return !f.finished && f.index == index; }))
            return index;
    }
}

void down(bool mouse, int64_t id, glm::vec2 position) {
    if (TrackedFinger* finger = live(mouse, id)) {
        finger->position = position;
        return;
    }
    TrackedFinger finger;
    finger.mouse = mouse;
    finger.id = id;
    finger.index = freeIndex();
    // Starting all three at one place makes the first frame's delta count from where the finger
    // went down.
    finger.position = finger.start = finger.lastFramePosition = position;
    pointers().tracked.push_back(finger);
}

void move(bool mouse, int64_t id, glm::vec2 position) {
    if (TrackedFinger* finger = live(mouse, id)) finger->position = position;
}

void up(bool mouse, int64_t id, glm::vec2 position) {
    if (TrackedFinger* finger = live(mouse, id)) {
        finger->position = position;
        finger->fedUp = true;
    }
}

bool overInterface(glm::vec2 position) {
    // A copy, so a test that sets another hit test (or feeds fingers) runs to its end safely.
    const std::function<bool(glm::vec2)> test = pointers().hitTest;
    bool over = false;
    if (test) Lifecycle::Guard("the interface's hit test", nullptr, [&] { over = test(position); });
    return over;
}

}  // namespace

namespace InputDetail {

void AdvancePointers(State& state, float seconds) {
    Pointers& p = state.pointers;
    std::erase_if(p.tracked, [](const TrackedFinger& f) { return f.finished; });
    p.frame.clear();
    // By place, and only those fed before: the hit test may feed more, which count next frame.
    const size_t count = p.tracked.size();
    for (size_t i = 0; i < count; ++i) {
        Finger finger;
        finger.down = !p.tracked[i].seen;
        if (finger.down) {
            // The hit test may feed a new finger, and the vector may then move its elements. So
            // the finger is reached by index around this call, and the reference below is taken
            // only after it.
            const bool over = overInterface(p.tracked[i].start);
            p.tracked[i].overInterface = over;
            p.tracked[i].seen = true;
        } else {
            p.tracked[i].age += seconds;
        }
        TrackedFinger& tracked = p.tracked[i];
        finger.index = tracked.index;
        finger.mouse = tracked.mouse;
        finger.screenPosition = tracked.position;
        finger.startScreenPosition = tracked.start;
        finger.screenDelta = tracked.position - tracked.lastFramePosition;
        finger.age = tracked.age;
        finger.startedOverInterface = tracked.overInterface;
        finger.up = tracked.fedUp;
        // Only the distance between start and end counts, not the path: from (100, 100) to (112,
        // 116) is exactly 20 pixels and still a tap. A finger that went down and up between two
        // frames has age 0 and shows down and up together.
        finger.tap = finger.up && tracked.age <= Input::TapSeconds &&
                     Magnitude(tracked.position - tracked.start) <= Input::TapPixels;
        tracked.lastFramePosition = tracked.position;
        // Set only once the release has been copied to a frame, so game code sees it for exactly
        // one frame.
        tracked.finished = tracked.fedUp;
        p.frame.push_back(finger);
    }
    p.mouse = p.fedMouse;
    // Adding the presses keeps a click that began and ended between two frames visible for one
    // frame.
    p.frameButtons = p.heldButtons | std::exchange(p.pressedButtons, 0);
    p.scroll = std::exchange(p.fedScroll, 0.0f);
}

}  // namespace InputDetail

const std::vector<Finger>& Input::GetFingers() {
    return pointers().frame;
}

void Input::FingerDown(int64_t id, glm::vec2 position) {
    down(false, id, position);
}

void Input::FingerMove(int64_t id, glm::vec2 position) {
    move(false, id, position);
}

void Input::FingerUp(int64_t id, glm::vec2 position) {
    up(false, id, position);
}

void Input::MouseDown(MouseButton button, glm::vec2 position) {
    Pointers& p = pointers();
    p.fedMouse = position;
    p.heldButtons |= bit(button);
    p.pressedButtons |= bit(button);
    if (button == MouseButton::Left) down(true, 0, position);
}

void Input::MouseUp(MouseButton button, glm::vec2 position) {
    Pointers& p = pointers();
    p.fedMouse = position;
    p.heldButtons &= ~bit(button);
    if (button == MouseButton::Left) up(true, 0, position);
}

void Input::MouseMove(glm::vec2 position) {
    pointers().fedMouse = position;
    // Without the left button down there is no live mouse finger, and only the cursor moves.
    move(true, 0, position);
}

void Input::Scroll(float notches) {
    // A NaN added to the sum would spoil all the other notches of the frame.
    if (std::isfinite(notches)) pointers().fedScroll += notches;
}

glm::vec2 Input::MousePosition() {
    return pointers().mouse;
}

bool Input::GetMouseButton(MouseButton button) {
    return (pointers().frameButtons & bit(button)) != 0;
}

float Input::ScrollDelta() {
    return pointers().scroll;
}

void Input::SetInterfaceHitTest(std::function<bool(glm::vec2)> test) {
    pointers().hitTest = std::move(test);
}

}  // namespace Engine
