#pragma once

namespace GameCore {

/// The interface particle system and the curve and gradient it is drawn by.
void RegisterInterfaceParticleTypes();

}  // namespace GameCore
