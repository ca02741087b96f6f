#pragma once
#include <cmath>

#include "Engine/Runtime/Time.h"

namespace Engine::Detail {

/// When something is next due on the scaled or the real clock, and how often it repeats.
struct DueTime {
    double at = 0;
    double period = 0;  // zero: once
    bool realTime = false;

    static double Now(const TimeState& time, bool realTime) {
        return realTime ? time.unscaledTime : time.time;
    }
    bool Reached(const TimeState& time) const { return Now(time, realTime) >= at; }
    /// The next time after now on the same beat: a long frame skips the beats it missed.
    void Next(const TimeState& time) {
        double now = Now(time, realTime);
        at += period;
        if (at <= now) at += period * (std::floor((now - at) / period) + 1);
    }
};

}  // namespace Engine::Detail
