/*
 * Makes streams that count from 0, once after a wait or repeatedly. Timer and Interval differ only
 * in the repeat flag, and each subscription gets an entry with its own clock and count.
 */
#include "Engine/Flow/Watch.h"

#include <cmath>

#include "Engine/Flow/DueTime.h"

namespace Engine::Watch {
namespace {

/// Counts beats of a clock; a timer stops after the first.
class TickEntry : public Detail::Entry<int64_t> {
public:
    TickEntry(float seconds, bool repeats, bool realTime)
        : _seconds(std::max(0.0f, seconds)), _repeats(repeats) {
        _due.realTime = realTime;
    }
    void Attach(const TimeState& time) override {
        // The wait runs from subscribing, not from when the stream was built.
        _due.at = Engine::Detail::DueTime::Now(time, _due.realTime) + _seconds;
        _due.period = _repeats ? _seconds : 0;
    }
    void Poll(const TimeState& time) override {
        if (!_due.Reached(time)) return;
        if (!_repeats) {
            // Ending first does not hold back the value, since Emit does not look at the ended
            // flag.
            End();
        } else if (_seconds > 0) {
            _due.Next(time);  // with no period it is due every frame
        }
        // The count rises even when a filter drops the value: a filter for even numbers passes 0,
        // 2, 4.
        Emit(_count++);
    }

private:
    float _seconds;
    bool _repeats;
    Engine::Detail::DueTime _due;
    int64_t _count = 0;
};

Stream<int64_t> ticks(Object* owner, float seconds, bool repeats, bool realTime) {
    return Stream<int64_t>(owner, [=]() -> std::shared_ptr<Detail::Entry<int64_t>> {
        return std::make_shared<TickEntry>(seconds, repeats, realTime);
    });
}

}  // namespace

Stream<int64_t> Timer(Object* owner, float seconds, bool ignoreTimeScale) {
    return ticks(owner, seconds, false, ignoreTimeScale);
}

Stream<int64_t> Interval(Object* owner, float seconds, bool ignoreTimeScale) {
    return ticks(owner, seconds, true, ignoreTimeScale);
}

}  // namespace Engine::Watch
