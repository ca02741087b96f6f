#pragma once

namespace GameCore {

/// The keyed pool, its settings, variable and the components of pooled instances.
void RegisterPoolTypes();

}  // namespace GameCore
