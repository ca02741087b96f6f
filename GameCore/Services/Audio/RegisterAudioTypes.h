#pragma once

namespace GameCore {

/// The pitcher, the sounder and the clip events.
void RegisterAudioTypes();

}  // namespace GameCore
