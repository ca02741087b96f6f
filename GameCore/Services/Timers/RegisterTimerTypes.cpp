/*
 * Enters the timer components and the engine-time asset in the type registry, each under a string
 * name that starts with `GameCore.`.
 */
#include "GameCore/Services/Timers/RegisterTimerTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Timers/CountdownTimers.h"
#include "GameCore/Services/Timers/OnTicksTimer.h"

namespace GameCore {

void RegisterTimerTypes() {
    using Engine::Register;
    Register<OnTicksTimer>("GameCore.OnTicksTimer");
    Register<TimeSpanTimerAction>("GameCore.TimeSpanTimerAction");
    Register<DateTimeTimer>("GameCore.DateTimeTimer");
    Register<OfflineTimer>("GameCore.OfflineTimer");
    Register<EngineTime>("GameCore.EngineTime");
}

}  // namespace GameCore
