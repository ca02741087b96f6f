#pragma once

namespace GameCore {

/// The debug-log settings, the debug logger and the direction aid; after the transform types.
void RegisterDebugTypes();

}  // namespace GameCore
