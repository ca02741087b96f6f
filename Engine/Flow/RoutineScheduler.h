#pragma once
#include <vector>

#include "Engine/Flow/Routine.h"

namespace Engine {

class Component;
struct TimeState;

/// The run's routines, in the order they started. A routine's first step runs inside Start; after
/// that it is resumed at most once a frame in the routines step, and those waiting for the end of the
/// frame once more in the end-of-frame step.
///
/// A routine stops (its frame destroyed, its locals destructed) when asked, when its host's entity
/// stops being active, or when its host is destroyed. When that happens inside the routine's own step,
/// the frame goes as soon as the step suspends and is never resumed.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    /// Stops one routine, if `host` runs it.
    void Stop(const Component& host, RoutineHandle routine);
    void StopAll(const Component& host);

    /// The routines step.
    void Advance();
    /// The end-of-frame step.
    void AdvanceEndOfFrame();

    size_t Count() const;

private:
    void Resume(Detail::RoutineState& routine);
    void Stop(Detail::RoutineState& routine);
    /// Ends a routine that is not running: reports its exception, unlinks it and destroys its frame.
    void Release(Detail::RoutineState& routine);
    bool Ready(const Detail::RoutineState& routine) const;
    void Compact();

    const TimeState& _time;
    std::vector<Detail::RoutineState*> _routines;  // null where one ended since the last step
    uint64_t _lastId = 0;
    bool _atEndOfFrame = false;
    bool _dirty = false;
};

}  // namespace Engine
