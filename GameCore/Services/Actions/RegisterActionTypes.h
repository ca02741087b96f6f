#pragma once

namespace GameCore {

/// Action assets, trigger components and their entries, delays and entity switches.
void RegisterActionTypes();

}  // namespace GameCore
