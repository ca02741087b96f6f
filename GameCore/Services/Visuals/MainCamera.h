#pragma once
#include "Engine/Render/Camera.h"

namespace GameCore {

/// The first enabled camera that draws into the window, or null when there is none.
Engine::Camera* MainCamera();

}  // namespace GameCore
