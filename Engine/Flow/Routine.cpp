/*
 * Destroys the coroutine frame a Routine still owns, and lets a routine wait for a scene load.
 */
#include "Engine/Flow/Routine.h"

#include "Engine/Runtime/SceneLoad.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_frame) _frame.destroy();
        _frame = std::exchange(other._frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

Routine::promise_type::Step Routine::promise_type::await_transform(const std::shared_ptr<SceneLoad>& load) {
    // A null load counts as done, so the routine does not suspend.
    if (!load || load->Done()) return Step{true};
    _state->wait.load = load.get();
    return Wait(Detail::WaitKind::Load);
}

}  // namespace Engine
