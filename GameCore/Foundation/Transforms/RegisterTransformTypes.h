#pragma once

namespace GameCore {

/// The transform object base and the transform group.
void RegisterTransformTypes();

}  // namespace GameCore
