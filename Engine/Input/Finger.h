#pragma once
#include <glm/vec2.hpp>

namespace Engine {

/// The mouse buttons the door knows. Data files write them by name.
enum class MouseButton { Left, Right, Middle };

/// One touch, or the mouse while its left button is held, as it stands in one frame.
///
/// Screen positions are in drawable pixels with the origin at the bottom-left corner and y up,
/// the same space as Camera::ScreenPointToRay and the interface.
struct Finger {
    /// Small and unique among the fingers down together: the lowest number free when it went down.
    int index = 0;
    glm::vec2 screenPosition{0};
    /// Where it went down.
    glm::vec2 startScreenPosition{0};
    /// How far it moved since the last frame; in its first frame, since it went down.
    glm::vec2 screenDelta{0};
    /// Real seconds since it went down; 0 in its first frame.
    float age = 0;
    /// Went down in this frame.
    bool down = false;
    /// Came up in this frame; it is gone from the next.
    bool up = false;
    /// Came up in this frame soon after it went down, near where it went down.
    bool tap = false;
    /// The interface's hit test said so at the place it went down.
    bool startedOverInterface = false;
    /// The mouse's finger rather than a touch.
    bool mouse = false;

    /// Where it was in the last frame; where it went down in its first.
    glm::vec2 LastScreenPosition() const { return screenPosition - screenDelta; }
};

}  // namespace Engine
