#pragma once

namespace Engine {

/// The drawing types that data files name: cameras, renderers, light, sky, terrain and water.
void RegisterRenderTypes();

}  // namespace Engine
