#pragma once

namespace GameCore {

/// The countdowns, the clock timers and the engine-time asset.
void RegisterTimerTypes();

}  // namespace GameCore
