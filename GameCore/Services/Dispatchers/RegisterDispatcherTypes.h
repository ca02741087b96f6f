#pragma once

namespace GameCore {

/// The frame and physics-step dispatchers.
void RegisterDispatcherTypes();

}  // namespace GameCore
