/*
 * Works out both axes from the held keys once per frame; the getters only look the result up by
 * name, so a key pressed during a frame moves an axis in the next.
 */
#include <stdexcept>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputState.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

using namespace InputDetail;

struct AxisKeys {
    const char* name;
    KeyCode negative[2];
    KeyCode positive[2];
};

// A row's place is also its slot in State::axes.
constexpr AxisKeys axisKeys[AxisCount] = {
    {"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
};

const AxisState& axis(std::string_view name) {
    for (int i = 0; i < AxisCount; ++i) {
        if (name == axisKeys[i].name) return InputState().axes[i];
    }
    throw std::invalid_argument("unknown input axis '" + std::string(name) +
                                "': the axes are \"Horizontal\" and \"Vertical\"");
}

bool anyHeld(const Keys& held, const KeyCode (&keys)[2]) {
    return held[static_cast<size_t>(keys[0])] || held[static_cast<size_t>(keys[1])];
}

}  // namespace

namespace InputDetail {

void AdvanceAxes(State& state, float seconds) {
    for (int i = 0; i < AxisCount; ++i) {
        AxisState& a = state.axes[i];
        a.raw = static_cast<float>(anyHeld(state.keys.held, axisKeys[i].positive)) -
                static_cast<float>(anyHeld(state.keys.held, axisKeys[i].negative));
        if (state.text.entry) a.raw = 0;
        // The product is negative only when the keys now point against the value. At 0.8 with raw
        // -1 and 0.1 s, the value drops to 0 and then moves to -0.3. With no key held the product
        // is 0, so the value glides back instead.
        if (a.raw * a.value < 0 || state.text.entry) a.value = 0;
        a.value = MoveTowards(a.value, a.raw, Input::AxisRate * seconds);
    }
}

}  // namespace InputDetail

float Input::GetAxis(std::string_view name) {
    const AxisState& a = axis(name);
    // Text entry may have begun since the axes advanced, so it is tested again here.
    return InputState().text.entry ? 0.0f : a.value;
}

float Input::GetAxisRaw(std::string_view name) {
    const AxisState& a = axis(name);
    return InputState().text.entry ? 0.0f : a.raw;
}

}  // namespace Engine
