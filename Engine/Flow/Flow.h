#pragma once
#include "Engine/Flow/DelayedCallScheduler.h"
#include "Engine/Flow/RoutineScheduler.h"
#include "Engine/Flow/TweenScheduler.h"
#include "Engine/Flow/WatchScheduler.h"

namespace Engine {

/// What runs over time during one run of the engine: routines, delayed calls by name, tweens and
/// watches. The Runtime owns it and advances them in its routines step, in that order, after the
/// per-frame hooks; routines waiting for the end of the frame go on in the end-of-frame step.
class Flow {
public:
    explicit Flow(const TimeState& time) : _routines(time), _calls(time), _tweens(time), _watches(time) {}

    /// The running engine's; throws when there is none.
    static Flow& Current();

    RoutineScheduler& Routines() { return _routines; }
    DelayedCallScheduler& Calls() { return _calls; }
    TweenScheduler& Tweens() { return _tweens; }
    WatchScheduler& Watches() { return _watches; }

    void Advance();
    void AdvanceEndOfFrame() { _routines.AdvanceEndOfFrame(); }

private:
    RoutineScheduler _routines;
    DelayedCallScheduler _calls;
    TweenScheduler _tweens;
    WatchScheduler _watches;
};

}  // namespace Engine
