#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Input/Finger.h"
#include "Engine/Input/KeyCode.h"

namespace Engine {

class Runtime;

/// Keys, axes, fingers, the mouse and typed text as game code sees them during one frame.
///
/// The window (or a test) feeds changes through the door's feeding calls (Press, FingerDown,
/// MouseMove, Scroll, Type, ...); what is fed between two frames counts in the frame that follows.
/// Screen positions are drawable pixels, origin at the bottom-left corner, y up (see Finger).
/// Everything held, the interface's hit test included, belongs to the run and is forgotten when it
/// ends.
class Input {
public:
    // Keys. While text entry is on, the keys that type (letters, digits, Space) read as not
    // pressed; Backspace, Return, Escape, Tab, the arrows and Shift still read.

    /// Held down now.
    static bool GetKey(KeyCode key);
    /// Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// Came up in this frame.
    static bool GetKeyUp(KeyCode key);

    static void Press(KeyCode key);
    static void Release(KeyCode key);

    // Axes: "Horizontal" (A or Left arrow -1, D or Right arrow +1) and "Vertical" (S or Down arrow
    // -1, W or Up arrow +1). Both keys of an axis held cancel out. While text entry is on, both
    // read 0. Another name throws std::invalid_argument.

    /// Moves towards the raw value at AxisRate per real second, from 0 when the direction reverses.
    static float GetAxis(std::string_view name);
    /// -1, 0 or 1, from the keys held when this frame began.
    static float GetAxisRaw(std::string_view name);
    static constexpr float AxisRate = 3;

    // Fingers: every touch, and the mouse while its left button is held.

    /// This frame's fingers in the order they went down, those that came up in it included.
    static const std::vector<Finger>& GetFingers();
    /// A touch by the platform's id. A second down for an id that is down only moves it; a move or
    /// up for an id that is not down is passed over.
    static void FingerDown(int64_t id, glm::vec2 position);
    static void FingerMove(int64_t id, glm::vec2 position);
    static void FingerUp(int64_t id, glm::vec2 position);
    /// A finger that comes up within this many seconds, this many pixels from where it went down,
    /// is a tap.
    static constexpr float TapSeconds = 0.5f;
    static constexpr float TapPixels = 20;

    // The mouse. Its left button makes a finger; its cursor moves the hover position.

    static void MouseDown(MouseButton button, glm::vec2 position);
    static void MouseUp(MouseButton button, glm::vec2 position);
    static void MouseMove(glm::vec2 position);
    /// Wheel notches: positive up (away from the player), negative down.
    static void Scroll(float notches);
    /// Where the cursor was when this frame began.
    static glm::vec2 MousePosition();
    /// Held in this frame: held when it began, or pressed since the last frame began.
    static bool GetMouseButton(MouseButton button);
    /// The wheel's notches of this frame.
    static float ScrollDelta();

    /// Set by the interface layer: whether a screen position lies over its widgets. Each finger
    /// asks it once, at the place it went down, when its first frame begins. Without one (or with
    /// an empty function) nothing is over the interface. An exception it throws is logged and
    /// counts as not over.
    static void SetInterfaceHitTest(std::function<bool(glm::vec2)> test);

    // Text entry, for a focused text field. The window turns the platform's text input on and off
    // to match.

    static void BeginTextEntry();
    static void EndTextEntry();
    static bool TextEntryActive();
    /// The UTF-8 text typed in this frame.
    static const std::string& TypedText();
    /// Fed by the window while text entry is on; passed over otherwise. Malformed UTF-8 is
    /// dropped byte by byte.
    static void Type(std::string_view text);

    /// Hooks the door into the input step of a run's frames.
    static void Attach(Runtime& runtime);

private:
    static void NextFrame(float seconds);
    static void Clear();
};

/// Lets data files write key codes, mouse buttons and finger filters.
void RegisterInputTypes();

}  // namespace Engine
