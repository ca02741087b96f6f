#pragma once
#include "Engine/Values/DateTime.h"

namespace GameCore {

/// The device's local date and time, from the engine's wall clock.
Engine::DateTime LocalNow();

}  // namespace GameCore
