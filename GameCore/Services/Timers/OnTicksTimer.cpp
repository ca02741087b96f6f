/*
 * Runs a whole-second countdown as a routine and reports it through three events. StartTimer
 * stores the count, raises the start event and hands the other two callbacks to Ticks, which
 * lowers `_seconds` after each wait and leaves it to IsComplete to raise the end event. Runs share
 * `_seconds` and the events, so a callback is attached only for as long as its own run needs it.
 */
#include "GameCore/Services/Timers/OnTicksTimer.h"

#include <optional>

#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

namespace GameCore {

void OnTicksTimer::Describe(Engine::Type<OnTicksTimer>& type) {
    type.Field("_seconds", &OnTicksTimer::_seconds)
        .Field("_timeTick", &OnTicksTimer::_timeTick)
        .Field("_onStartTimer", &OnTicksTimer::_onStartTimer)
        .Field("_onTickTimer", &OnTicksTimer::_onTickTimer)
        .Field("_onEndTimer", &OnTicksTimer::_onEndTimer)
        .Property("Seconds", &OnTicksTimer::Seconds, &OnTicksTimer::SetSeconds)
        .Property("IsComplete", &OnTicksTimer::IsComplete)
        .Operation("StartTimer", static_cast<void (OnTicksTimer::*)()>(&OnTicksTimer::StartTimer));
}

void OnTicksTimer::StartTimer(int seconds, std::function<void(int)> onStart, std::function<void(int)> onTick,
                              std::function<void()> onComplete) {
    _seconds = seconds;
    if (onStart) {
        // Attached for this one Invoke and removed right after, so the next start does not call it
        // again.
        auto once = _onStartTimer.AddListener(this, std::move(onStart));
        _onStartTimer.Invoke(seconds);
        _onStartTimer.RemoveListener(once);
    } else {
        _onStartTimer.Invoke(seconds);
    }
    StartRoutine(Ticks(std::move(onTick), std::move(onComplete)));
}

bool OnTicksTimer::IsComplete() {
    if (_seconds != 0) return false;
    _onEndTimer.Invoke();
    return true;
}

Engine::Routine OnTicksTimer::Ticks(std::function<void(int)> onTick, std::function<void()> onComplete) {
    // The callbacks leave with the run, also when it is stopped early, so a later run never calls them.
    struct Attached {
        // Tested in the destructor, since the routine may be torn down after the timer is gone.
        Engine::Ref<OnTicksTimer> timer;
        std::optional<Engine::Callback<int>::HandlerId> tick;
        std::optional<Engine::Callback<>::HandlerId> end;
        ~Attached() {
            OnTicksTimer* live = timer.Get();
            if (!live) return;
            if (tick) live->_onTickTimer.RemoveListener(*tick);
            if (end) live->_onEndTimer.RemoveListener(*end);
        }
    } attached{this, {}, {}};
    if (onTick) attached.tick = _onTickTimer.AddListener(this, std::move(onTick));
    if (onComplete) attached.end = _onEndTimer.AddListener(this, std::move(onComplete));
    // A count of 0 finishes here with the end event, without a wait or a tick. onComplete is
    // attached above this check so that it still hears that end.
    if (IsComplete()) co_return;
    _seconds = SimpleExtentions::Abs(_seconds);
    // From 3, the ticks carry 2, 1 and 0, and the end event follows the 0.
    while (_seconds > 0) {
        co_await Engine::Seconds(_timeTick);
        --_seconds;
        _onTickTimer.Invoke(_seconds);
        if (IsComplete()) break;
    }
    co_await Engine::NextFrame();
}

}  // namespace GameCore
