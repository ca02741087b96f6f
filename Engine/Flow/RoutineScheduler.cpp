/*
 * Drives coroutines by resuming the innermost frame of each and then noting what it waits for. A
 * routine's state lives inside its own outermost frame, so a routine that is running can only be
 * marked as stopped, and Release destroys it once it has suspended. Ended routines leave a null in
 * the list, which keeps the indices of loops further up the stack valid; Compact closes the gaps
 * at the end of a step.
 */
#include "Engine/Flow/RoutineScheduler.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Runtime/SceneLoad.h"
#include "Engine/Runtime/Time.h"

namespace Engine {
namespace {

// The cast holds because Start, which sets the host, takes a Component.
const Component* hostOf(const Detail::RoutineState& routine) {
    return static_cast<const Component*>(routine.host.GetObject());
}

bool hostActive(const Detail::RoutineState& routine) {
    const Component* host = hostOf(routine);
    return host && host->GetEntity().ActiveInHierarchy();
}

// Rethrowing is how the stored exception's type is recovered; other types are wrapped so that
// Report still gets a std::exception.
void report(const std::exception_ptr& error, const Object* host) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Lifecycle::Report("routine", host, e);
    } catch (...) {
        Lifecycle::Report("routine", host, std::runtime_error("an exception that is not a std::exception"));
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (Detail::RoutineState* routine = _routines[i]) Stop(*routine);
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    // The state sits in the coroutine's promise, so its address stays the same until the frame is
    // destroyed.
    Detail::RoutineState& state = frame.promise().State();
    // Counting starts at 1, which leaves 0 to mean an empty handle.
    state.id = ++_lastId;
    state.host = Ref<Object>(&host);
    state.root = frame;
    state.current = frame;
    // The routine is linked and counted before its first step, since that step may already end it,
    // and Release needs the slot and lowers the count.
    state.slot = _routines.size();
    _routines.push_back(&state);
    ++host._routineCount;
    // Made before Resume, because a routine that finishes in its first step takes `state` with it.
    RoutineHandle handle(state.id);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(const Component& host, RoutineHandle routine) {
    for (Detail::RoutineState* state : _routines) {
        if (state && state->id == routine._id && hostOf(*state) == &host) {
            // Return straight after this: destructors in the frame may start routines, which can
            // move the list under the loop.
            Stop(*state);
            return;
        }
    }
}

void RoutineScheduler::StopAll(const Component& host) {
    // Destroying a frame runs its destructors, which may start or stop routines.
    for (size_t i = 0; i < _routines.size() && host._routineCount > 0; ++i) {
        Detail::RoutineState* state = _routines[i];
        if (state && hostOf(*state) == &host) Stop(*state);
    }
}

void RoutineScheduler::Advance() {
    const uint64_t frame = _time.frameCount;
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::RoutineState* routine = _routines[i];
        // A routine started or resumed earlier in frame 7 is looked at again in frame 8, so
        // waiting for the next frame really skips to another one.
        if (!routine || routine->steppedFrame == frame) continue;
        // Deactivation stops routines at once; this catches a host lost in a way that does not.
        if (!hostActive(*routine)) {
            Stop(*routine);
            continue;
        }
        // A wait's test is the routine's own code: while it runs, a stop must leave the frame be.
        bool ready = false;
        routine->running = true;
        try {
            ready = Ready(*routine);
        } catch (const std::exception& e) {
            Lifecycle::Report("routine", hostOf(*routine), e);
            routine->stopped = true;
        }
        routine->running = false;
        // Set either by the exception above or by the test itself asking for a stop, which could
        // not destroy the frame while `running` was set.
        if (routine->stopped) {
            Release(*routine);
        } else if (ready) {
            Resume(*routine);
        }
    }
    Compact();
}

void RoutineScheduler::AdvanceEndOfFrame() {
    const uint64_t frame = _time.frameCount;
    const size_t count = _routines.size();
    _atEndOfFrame = true;
    for (size_t i = 0; i < count; ++i) {
        Detail::RoutineState* routine = _routines[i];
        if (!routine || routine->wait.kind != Detail::WaitKind::EndOfFrame || routine->wait.frame > frame)
            continue;
        if (hostActive(*routine)) {
            Resume(*routine);
        } else {
            Stop(*routine);
        }
    }
    _atEndOfFrame = false;
    Compact();
}

size_t RoutineScheduler::Count() const {
    size_t count = 0;
    for (const Detail::RoutineState* routine : _routines)
        count += routine ? 1 : 0;
    return count;
}

void RoutineScheduler::Resume(Detail::RoutineState& routine) {
    routine.running = true;
    routine.steppedFrame = _time.frameCount;
    // Must come before resuming: the routine may store its next operation there during the step.
    routine.wait.operation.reset();
    // Runs on through nested routines that start or end, until one suspends for a wait or the
    // outermost ends; `current` may then be another frame.
    routine.current.resume();
    routine.running = false;
    if (routine.stopped || routine.root.done()) {
        Release(routine);
        return;
    }
    // The promise stored only the length of a timed wait; the clock is read here. Seconds(2) in a
    // step at time 10 waits until 12.
    Detail::RoutineWait& wait = routine.wait;
    switch (wait.kind) {
        case Detail::WaitKind::ScaledTime:
            wait.until = _time.time + wait.seconds;
            break;
        case Detail::WaitKind::RealTime:
            wait.until = _time.unscaledTime + wait.seconds;
            break;
        case Detail::WaitKind::EndOfFrame:
            // Inside the end-of-frame step the current frame's end is already being handled, so a
            // wait begun there in frame 7 is for the end of frame 8.
            wait.frame = _atEndOfFrame ? _time.frameCount + 1 : _time.frameCount;
            break;
        default:
            break;
    }
}

void RoutineScheduler::Stop(Detail::RoutineState& routine) {
    if (routine.stopped) return;
    routine.stopped = true;
    // A running frame cannot be destroyed under itself; Resume or Advance releases it afterwards.
    if (!routine.running) Release(routine);
}

void RoutineScheduler::Release(Detail::RoutineState& routine) {
    // Set first, so that a stop asked for by a destructor in the frame returns at once instead of
    // releasing it twice.
    routine.stopped = true;
    _routines[routine.slot] = nullptr;
    _dirty = true;
    Ref<Object> host = routine.host;
    if (auto* component = static_cast<Component*>(host.GetObject())) --component->_routineCount;
    auto root = Routine::Handle::from_address(routine.root.address());
    // Nested exceptions arrive here as well if no awaiting routine caught them.
    if (root.done() && root.promise().Error()) report(root.promise().Error(), host.GetObject());
    root.destroy();  // `routine` lives in this frame: it is gone from here on
}

bool RoutineScheduler::Ready(const Detail::RoutineState& routine) const {
    const Detail::RoutineWait& wait = routine.wait;
    switch (wait.kind) {
        case Detail::WaitKind::Frame:
            return true;
        case Detail::WaitKind::ScaledTime:
            return _time.time >= wait.until;
        case Detail::WaitKind::RealTime:
            return _time.unscaledTime >= wait.until;
        case Detail::WaitKind::Until:
            return (*wait.test)();
        case Detail::WaitKind::While:
            return !(*wait.test)();
        case Detail::WaitKind::Load:
            return wait.load->Done();
        case Detail::WaitKind::Operation:
            return wait.operation && wait.operation->IsDone();
        case Detail::WaitKind::EndOfFrame:
            // These are resumed by AdvanceEndOfFrame alone.
            return false;
    }
    return false;
}

// Keeps the starting order and renumbers the slots, through which Release clears entries: of A,
// null, C, the last moves from slot 2 to 1.
void RoutineScheduler::Compact() {
    if (!_dirty) return;
    std::erase(_routines, nullptr);
    for (size_t i = 0; i < _routines.size(); ++i)
        _routines[i]->slot = i;
    _dirty = false;
}

}  // namespace Engine
