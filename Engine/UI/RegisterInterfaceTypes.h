#pragma once

namespace Engine {

/// The interface's components and assets: rect transforms, canvases, graphics, widgets, layout.
void RegisterInterfaceTypes();

}  // namespace Engine
