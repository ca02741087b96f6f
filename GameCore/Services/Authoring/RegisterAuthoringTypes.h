#pragma once

namespace GameCore {

/// The code generator and the scene-building helpers.
void RegisterAuthoringTypes();

}  // namespace GameCore
