#pragma once

namespace GameCore {

/// The debug-log settings and the debug logger.
void RegisterDebugTypes();

}  // namespace GameCore
