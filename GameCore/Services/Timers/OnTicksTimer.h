#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Counts whole seconds down in ticks of `_timeTick` scaled seconds: the start carries the count,
/// each tick the count left, and the end follows the tick that reaches 0. A negative count runs as
/// its size. A second start while one runs counts on the same number twice as fast.
class OnTicksTimer : public Engine::Component {
public:
    static void Describe(Engine::Type<OnTicksTimer>& type);

    int Seconds() const { return _seconds; }
    void SetSeconds(int seconds) { _seconds = seconds; }

    void StartTimer() { StartTimer(_seconds, nullptr, nullptr, nullptr); }
    /// The callbacks hear this run only: onStart its start, onTick and onComplete until it ends.
    void StartTimer(int seconds, std::function<void(int)> onStart, std::function<void(int)> onTick,
                    std::function<void()> onComplete);
    /// True at 0, and then every read raises the end event again.
    bool IsComplete();

private:
    Engine::Routine Ticks(std::function<void(int)> onTick, std::function<void()> onComplete);

    int _seconds = 0;
    float _timeTick = 1;
    WiredEventInt _onStartTimer;
    WiredEventInt _onTickTimer;
    WiredEvent _onEndTimer;
};

}  // namespace GameCore
