#pragma once

namespace Engine {

/// Clips, sources, the listener and mixers, for data files.
void RegisterAudioTypes();

}  // namespace Engine
