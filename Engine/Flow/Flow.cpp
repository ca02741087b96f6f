/*
 * Finds the running engine's Flow and steps its four schedulers in a fixed order.
 */
#include "Engine/Flow/Flow.h"

#include "Engine/Runtime/Runtime.h"

namespace Engine {

Flow& Flow::Current() {
    return Runtime::Current().GetFlow();
}

void Flow::Advance() {
    _routines.Advance();
    _calls.Advance();
    _tweens.Advance();
    _watches.Advance();
}

}  // namespace Engine
