#pragma once

namespace GameCore {

/// The event assets, their listeners, the wired-event asset and the event components.
void RegisterEventTypes();

}  // namespace GameCore
