#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Flow/AsyncOperation.h"
#include "Engine/Flow/Wait.h"

namespace Engine {

class SceneLoad;

namespace Detail {

enum class WaitKind { Frame, ScaledTime, RealTime, Until, While, Load, Operation, EndOfFrame };

/// What a suspended routine waits for. The pointers lead into the routine's own frame.
struct RoutineWait {
    WaitKind kind = WaitKind::Frame;
    float seconds = 0;
    double until = 0;    // for time: the clock reading it waits for, set when the step ends
    uint64_t frame = 0;  // for EndOfFrame: the frame whose end it waits for
    const std::function<bool()>* test = nullptr;
    const SceneLoad* load = nullptr;
    std::shared_ptr<const AsyncOperation> operation;  // kept alive while awaited
};

/// A started routine, kept in the promise of its outermost frame so starting one allocates nothing
/// beyond the frame.
struct RoutineState {
    uint64_t id = 0;
    Ref<Object> host;                 // always a Component
    std::coroutine_handle<> root;     // the outermost frame, which owns the nested ones
    std::coroutine_handle<> current;  // the innermost frame: the one to resume
    RoutineWait wait;
    uint64_t steppedFrame = 0;
    size_t slot = 0;  // place in the scheduler's list
    bool running = false;
    bool stopped = false;
};

}  // namespace Detail

/// A routine: a function that runs over several frames on a component, written as a C++20
/// coroutine and started with Component::StartRoutine.
///
///     Engine::Routine Spring::Pay(float interval) {
///         while (true) {
///             co_await Engine::Seconds(interval);
///             _money->Increment();
///         }
///     }
///
/// Take every argument by value: the frame outlives the call that made it, so a reference parameter
/// dangles. The same goes for a lambda routine's captures. Inside, co_await Seconds, RealSeconds,
/// NextFrame, EndOfFrame, Until, While, a std::shared_ptr<SceneLoad>, a std::shared_ptr of an
/// AsyncOperation (a download) or another Routine, which then runs nested and whose exceptions reach
/// the awaiting routine.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Hands the frame to its new owner; this Routine is empty afterwards.
    Handle Release() { return std::exchange(_frame, {}); }

private:
    explicit Routine(Handle frame) : _frame(frame) {}
    Handle _frame;
};

class Routine::promise_type {
    /// Suspends unless `ready`.
    struct Step {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    /// A nested routine runs at once in place of its caller, which goes on when it ends.
    struct Nested {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle caller) const noexcept {
            promise_type& promise = child.promise();
            promise._caller = caller;
            promise._state = caller.promise()._state;
            promise._state->current = child;
            return child;
        }
        void await_resume() const {
            if (child && child.promise()._error) std::rethrow_exception(child.promise()._error);
        }
    };
    /// An ending nested routine hands control back to its caller.
    struct Final {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle frame) const noexcept {
            promise_type& promise = frame.promise();
            if (!promise._caller) return std::noop_coroutine();
            promise._state->current = promise._caller;
            return promise._caller;
        }
        void await_resume() const noexcept {}
    };

public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Final final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { _error = std::current_exception(); }

    Step await_transform(Seconds wait) { return Wait(Detail::WaitKind::ScaledTime, wait.seconds); }
    Step await_transform(RealSeconds wait) { return Wait(Detail::WaitKind::RealTime, wait.seconds); }
    Step await_transform(NextFrame) { return Wait(Detail::WaitKind::Frame); }
    Step await_transform(EndOfFrame) { return Wait(Detail::WaitKind::EndOfFrame); }
    Step await_transform(const Until& wait) {
        _state->wait.test = &wait.test;
        return Wait(Detail::WaitKind::Until);
    }
    Step await_transform(const While& wait) {
        _state->wait.test = &wait.test;
        return Wait(Detail::WaitKind::While);
    }
    /// Goes on at once if the load is done already.
    Step await_transform(const std::shared_ptr<SceneLoad>& load);
    /// Goes on at once if the operation is done already.
    template <class T>
    requires std::is_base_of_v<AsyncOperation, T> Step await_transform(const std::shared_ptr<T>& operation) {
        if (!operation || operation->IsDone()) return Step{true};
        _state->wait.operation = operation;
        return Wait(Detail::WaitKind::Operation);
    }
    Nested await_transform(Routine&& nested) { return Nested{nested._frame}; }

    Detail::RoutineState& State() { return *_state; }
    const std::exception_ptr& Error() const { return _error; }

private:
    Step Wait(Detail::WaitKind kind, float seconds = 0) {
        _state->wait.kind = kind;
        _state->wait.seconds = seconds;
        return Step{false};
    }

    Detail::RoutineState _own;
    Detail::RoutineState* _state = &_own;  // a nested routine shares its caller's
    Handle _caller;
    std::exception_ptr _error;
};

/// Names a started routine, for StopRoutine. Empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

}  // namespace Engine
