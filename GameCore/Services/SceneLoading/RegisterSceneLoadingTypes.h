#pragma once

namespace GameCore {

/// The scene loading component, the loading manager and the progress displays.
void RegisterSceneLoadingTypes();

}  // namespace GameCore
