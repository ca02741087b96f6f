/*
 * Turns the keys and text fed between two frames into what game code reads during a frame.
 * Everything lives in one State shared with the axis and pointer code. Feeding calls change the
 * held keys at once but collect presses, releases and text aside, and NextFrame publishes those
 * before it advances the axes and pointers. Attach starts from an empty State and runs NextFrame
 * in the run's input phase.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Data/Enums.h"
#include "Engine/Input/FingerFilter.h"
#include "Engine/Input/InputState.h"
#include "Engine/Json/Utf8.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Register.h"

namespace Engine {
namespace InputDetail {

State& InputState() {
    static State state;
    return state;
}

bool TypesText(KeyCode key) {
    // One range covers letters and digits because Alpha0 follows Z directly in KeyCode; a key
    // inserted between them would count as typing.
    return (key >= KeyCode::A && key <= KeyCode::Alpha9) || key == KeyCode::Space;
}

}  // namespace InputDetail

namespace {

using namespace InputDetail;

Keyboard& keyboard() {
    return InputState().keys;
}

/// None and values outside the enumeration are never held.
bool known(KeyCode key) {
    // A negative value becomes a huge size_t, so the upper bound rejects it too.
    auto index = static_cast<size_t>(key);
    return index > 0 && index < keyCount;
}

/// Whether game code may see the key now.
bool readable(KeyCode key) {
    return known(key) && !(InputState().text.entry && TypesText(key));
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return readable(key) && keyboard().held[static_cast<size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return readable(key) && keyboard().down[static_cast<size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return readable(key) && keyboard().up[static_cast<size_t>(key)];
}

void Input::Press(KeyCode key) {
    if (!known(key) || keyboard().held[static_cast<size_t>(key)]) return;
    keyboard().held.set(static_cast<size_t>(key));
    // Kept apart from the held set, so a key pressed and released between two frames still reads
    // as down and up in the next one, though GetKey is false by then.
    keyboard().fedDown.set(static_cast<size_t>(key));
}

void Input::Release(KeyCode key) {
    if (!known(key) || !keyboard().held[static_cast<size_t>(key)]) return;
    keyboard().held.reset(static_cast<size_t>(key));
    keyboard().fedUp.set(static_cast<size_t>(key));
}

void Input::BeginTextEntry() {
    InputState().text.entry = true;
}

void Input::EndTextEntry() {
    InputState().text.entry = false;
}

bool Input::TextEntryActive() {
    return InputState().text.entry;
}

const std::string& Input::TypedText() {
    return InputState().text.frame;
}

void Input::Type(std::string_view text) {
    Text& state = InputState().text;
    if (!state.entry) return;
    for (size_t pos = 0; pos < text.size();) {
        size_t length = Utf8SequenceLength(text, pos);
        // Steps over a single byte, so well-formed text right after a bad byte is still kept.
        if (length == 0) {
            ++pos;
            continue;
        }
        state.fed.append(text.substr(pos, length));
        pos += length;
    }
}

void Input::NextFrame(float seconds) {
    seconds = std::max(0.0f, seconds);  // also turns a NaN into 0
    State& state = InputState();
    Keyboard& keys = state.keys;
    keys.down = keys.fedDown;
    keys.up = keys.fedUp;
    keys.fedDown.reset();
    keys.fedUp.reset();
    state.text.frame = std::exchange(state.text.fed, {});
    AdvanceAxes(state, seconds);
    AdvancePointers(state, seconds);
}

void Input::Clear() {
    InputState() = State{};
}

void Input::Attach(Runtime& runtime) {
    // Wipes whatever was fed or set earlier, so SetInterfaceHitTest has to be called after this.
    Clear();
    // The phase's work is destroyed with the run, and with it goes everything held in that run.
    struct RunEnd {
        ~RunEnd() { Input::Clear(); }
    };
    // The shared pointer lets the lambda be moved or copied freely: Clear runs once, when the last
    // copy goes. A plain RunEnd member would clear the state each time a temporary copy died.
    runtime.OnPhase(FramePhase::Input, [end = std::make_shared<RunEnd>(), &runtime] {
        NextFrame(runtime.GetTime().unscaledDeltaTime);
    });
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
    for (const char* name : {"LeftControl", "KeypadPlus", "KeypadMinus"})
        names.emplace_back(name);
    // Compares the counts only, so the order of the names has to be kept in step with KeyCode by
    // hand.
    if (names.size() != keyCount) throw std::logic_error("the key names do not match KeyCode");
    std::vector<std::pair<std::string, int64_t>> values;
    // The place becomes the value: "None" is 0, "A" 1, "Z" 26, "Alpha0" 27, "Alpha1" 28.
    for (size_t i = 0; i < names.size(); ++i)
        values.emplace_back(names[i], static_cast<int64_t>(i));
    Enums::Add(typeid(KeyCode), "KeyCode", std::move(values));
    Enums::Add<MouseButton>(
        "MouseButton",
        {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}});
    Register<FingerFilter>("Engine.FingerFilter");
}

}  // namespace Engine
