/*
 * Translates one SDL event at a time into calls on Input, turning positions into drawable pixels
 * counted from the bottom-left on the way. FeedInput picks a branch by event type and leans on the
 * small helpers above it, which keep no state, so positions are only as current as the metrics the
 * caller passes. An input event that is dropped, such as a key repeat or an unmapped button, still
 * returns true; false means that the event's type is not handled here.
 */
#include "Engine/Window/InputEvents.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "Engine/Input/Input.h"
#include "Engine/Window/KeyMapping.h"

namespace Engine {
namespace {

/// The platform's mouse coordinates count from the top-left corner in window units; screen pixels
/// count from the bottom-left.
glm::vec2 fromWindow(int x, int y, const WindowMetrics& m) {
    // On a high-density screen the scale is above 1: with a 1280x720 window and a 2560x1440
    // drawable, a mouse at (100, 50) becomes (200, 1440 - 100) = (200, 1340). A window side of
    // zero would divide by zero, so the scale is then 1.
    const glm::vec2 scale = m.window.x > 0 && m.window.y > 0 ? m.drawable / m.window : glm::vec2(1);
    return {static_cast<float>(x) * scale.x, m.drawable.y - static_cast<float>(y) * scale.y};
}

/// Touches come normalised to [0, 1], from the top-left corner.
glm::vec2 fromNormalised(float x, float y, const WindowMetrics& m) {
    return {x * m.drawable.x, (1 - y) * m.drawable.y};
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool FeedInput(const SDL_Event& event, const WindowMetrics& metrics) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-downs marked as repeats; dropping them gives one Press
            // for each physical press.
            if (event.key.repeat) return true;
            if (auto key = KeyOf(event.key.keysym.sym)) {
                event.type == SDL_KEYDOWN ? Input::Press(*key) : Input::Release(*key);
            }
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (auto button = buttonOf(event.button.button)) {
                const glm::vec2 at = fromWindow(event.button.x, event.button.y, metrics);
                event.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown(*button, at)
                                                  : Input::MouseUp(*button, at);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Input::MouseMove(fromWindow(event.motion.x, event.motion.y, metrics));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports the opposite sign, so negating it gives Scroll the same sign
            // convention either way. preciseY keeps fractions of a notch.
            const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                  : event.wheel.preciseY;
            Input::Scroll(notches);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const glm::vec2 at = fromNormalised(event.tfinger.x, event.tfinger.y, metrics);
            const auto id = static_cast<int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                Input::FingerDown(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                Input::FingerMove(id, at);
            } else {
                Input::FingerUp(id, at);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            // The length is bounded by the event's fixed array. The view points into the event
            // itself, so it is valid only while the event is.
            Input::Type(std::string_view(event.text.text, strnlen(event.text.text, sizeof event.text.text)));
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
