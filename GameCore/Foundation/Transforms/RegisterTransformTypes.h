#pragma once

namespace GameCore {

/// The transform object base, the transform group and the rect transform object.
void RegisterTransformTypes();

}  // namespace GameCore
