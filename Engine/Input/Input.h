#pragma once
#include "Engine/Input/KeyCode.h"

namespace Engine {

class Runtime;

/// The keyboard as game code sees it during one frame. The window (or a test) feeds key changes
/// with Press and Release; the changes fed between two frames count in the frame that follows.
/// The held keys belong to the run and are forgotten when it ends.
class Input {
public:
    /// Held down in this frame.
    static bool GetKey(KeyCode key);
    /// Went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// Came up in this frame.
    static bool GetKeyUp(KeyCode key);

    static void Press(KeyCode key);
    static void Release(KeyCode key);

    /// Hooks the keyboard into the input step of a run's frames.
    static void Attach(Runtime& runtime);

private:
    static void NextFrame();
    static void Clear();
};

/// Lets data files write key codes by name.
void RegisterInputTypes();

}  // namespace Engine
