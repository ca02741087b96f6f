#pragma once
#include <glm/vec2.hpp>

union SDL_Event;

namespace Engine {

/// The window's sizes that turn the platform's coordinates into screen pixels.
struct WindowMetrics {
    /// The window's size in the platform's units, which the mouse reports in.
    glm::vec2 window{1};
    /// The drawable size in pixels.
    glm::vec2 drawable{1};
};

/// Passes one platform event to the input door if it is input (keys, mouse, wheel, touch, typed
/// text); returns whether it was. Mouse events that the platform makes up from touches, and touches
/// it makes up from the mouse, are passed over, so nothing arrives twice.
bool FeedInput(const SDL_Event& event, const WindowMetrics& metrics);

}  // namespace Engine
