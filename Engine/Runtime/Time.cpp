/*
 * Gives game code access to the running engine's TimeState through Runtime::Current, so these
 * calls need a live Runtime. SetTimeScale is the one function here that writes.
 */
#include "Engine/Runtime/Time.h"

#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace Engine::Time {

float DeltaTime() {
    const TimeState& t = Runtime::Current().GetTime();
    // Inside a physics step this is the fixed step, 0.02 by default, whatever the frame took.
    return t.inPhysicsStep ? t.fixedDeltaTime : t.deltaTime;
}
float UnscaledDeltaTime() {
    return Runtime::Current().GetTime().unscaledDeltaTime;
}
double Now() {
    return Runtime::Current().GetTime().time;
}
double UnscaledNow() {
    return Runtime::Current().GetTime().unscaledTime;
}
float TimeScale() {
    return Runtime::Current().GetTime().timeScale;
}
void SetTimeScale(float scale) {
    // The negated test also refuses NaN, which a plain scale < 0 would let through.
    if (!(scale >= 0)) throw std::invalid_argument("the time scale cannot be negative");
    Runtime::Current().GetTime().timeScale = scale;
}
float FixedDeltaTime() {
    return Runtime::Current().GetTime().fixedDeltaTime;
}
uint64_t FrameCount() {
    return Runtime::Current().GetTime().frameCount;
}

}  // namespace Engine::Time
