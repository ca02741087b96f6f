#pragma once

namespace Hatchery {

/// The spawner, its proxy and pickers, and the pool's default instance part.
void RegisterHatcheryTypes();

}  // namespace Hatchery
