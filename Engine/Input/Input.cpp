#include "Engine/Input/Input.h"

#include <bitset>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

constexpr size_t keyCount = static_cast<size_t>(KeyCode::F12) + 1;
using Keys = std::bitset<keyCount>;

struct Keyboard {
    Keys held;
    Keys down;  // of the current frame
    Keys up;
    Keys fedDown;  // since the last frame began
    Keys fedUp;
};

Keyboard& keyboard() {
    static Keyboard state;
    return state;
}

/// None and values outside the enumeration are never held.
bool known(KeyCode key) {
    auto index = static_cast<size_t>(key);
    return index > 0 && index < keyCount;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return known(key) && keyboard().held[static_cast<size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return known(key) && keyboard().down[static_cast<size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return known(key) && keyboard().up[static_cast<size_t>(key)];
}

void Input::Press(KeyCode key) {
    if (!known(key) || GetKey(key)) return;
    keyboard().held.set(static_cast<size_t>(key));
    keyboard().fedDown.set(static_cast<size_t>(key));
}

void Input::Release(KeyCode key) {
    if (!GetKey(key)) return;
    keyboard().held.reset(static_cast<size_t>(key));
    keyboard().fedUp.set(static_cast<size_t>(key));
}

void Input::NextFrame() {
    Keyboard& state = keyboard();
    state.down = state.fedDown;
    state.up = state.fedUp;
    state.fedDown.reset();
    state.fedUp.reset();
}

void Input::Clear() {
    keyboard() = Keyboard{};
}

void Input::Attach(Runtime& runtime) {
    Clear();
    // The phase's work is destroyed with the run, and with it go the keys held in that run.
    struct RunEnd {
        ~RunEnd() { Input::Clear(); }
    };
    runtime.OnPhase(FramePhase::Input, [end = std::make_shared<RunEnd>()] { NextFrame(); });
}

void RegisterInputTypes() {
    // Named in the order of the enumeration, so each name's place is its value.
    std::vector<std::string> names{"None"};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        names.emplace_back(1, letter);
    for (int digit = 0; digit <= 9; ++digit)
        names.push_back("Alpha" + std::to_string(digit));
    for (const char* name : {"Space", "Escape", "Return", "Backspace", "Tab", "LeftShift", "RightShift",
                             "UpArrow", "DownArrow", "LeftArrow", "RightArrow"})
        names.emplace_back(name);
    for (int n = 1; n <= 12; ++n)
        names.push_back("F" + std::to_string(n));
    if (names.size() != keyCount) throw std::logic_error("the key names do not match KeyCode");
    std::vector<std::pair<std::string, int64_t>> values;
    for (size_t i = 0; i < names.size(); ++i)
        values.emplace_back(names[i], static_cast<int64_t>(i));
    Enums::Add(typeid(KeyCode), "KeyCode", std::move(values));
}

}  // namespace Engine
