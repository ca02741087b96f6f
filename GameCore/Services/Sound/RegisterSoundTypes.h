#pragma once

namespace GameCore {

/// The sound manager and the components that drive mixers and sources from variables.
void RegisterSoundTypes();

}  // namespace GameCore
