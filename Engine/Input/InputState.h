#pragma once
// What the input door holds for one run. Only the door's own sources include this.

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Engine/Input/Finger.h"
#include "Engine/Input/KeyCode.h"

namespace Engine::InputDetail {

constexpr size_t keyCount = static_cast<size_t>(KeyCode::KeypadMinus) + 1;
using Keys = std::bitset<keyCount>;

struct Keyboard {
    Keys held;
    Keys down;  // of the current frame
    Keys up;
    Keys fedDown;  // since the last frame began
    Keys fedUp;
};

enum Axis { Horizontal, Vertical, AxisCount };

struct AxisState {
    float raw = 0;
    float value = 0;
};

/// A finger as fed, between frames.
struct TrackedFinger {
    bool mouse = false;
    int64_t id = 0;  // the platform's, for touches
    int index = 0;
    glm::vec2 position{0};
    glm::vec2 start{0};
    glm::vec2 lastFramePosition{0};
    float age = 0;
    bool overInterface = false;
    bool seen = false;      // has been in a frame
    bool fedUp = false;     // came up since the last frame began
    bool finished = false;  // its up frame has been shown; dropped when the next begins
};

struct Pointers {
    std::vector<TrackedFinger> tracked;  // in the order they went down
    std::vector<Finger> frame;
    glm::vec2 fedMouse{0};
    glm::vec2 mouse{0};
    uint32_t heldButtons = 0;     // bit per MouseButton, now
    uint32_t pressedButtons = 0;  // pressed since the last frame began
    uint32_t frameButtons = 0;
    float fedScroll = 0;
    float scroll = 0;
    std::function<bool(glm::vec2)> hitTest;
};

struct Text {
    bool entry = false;
    std::string fed;
    std::string frame;
};

struct State {
    Keyboard keys;
    AxisState axes[AxisCount];
    Pointers pointers;
    Text text;
};

State& InputState();

/// The keys that type text, which text entry keeps from game code.
bool TypesText(KeyCode key);

void AdvanceAxes(State& state, float seconds);
void AdvancePointers(State& state, float seconds);

}  // namespace Engine::InputDetail
