#pragma once

namespace GameCore {

/// The popup animation, fades, cool-down buttons and the one-tween components, with the tween
/// eases and loop kinds that their settings name.
void RegisterPopupTypes();

}  // namespace GameCore
