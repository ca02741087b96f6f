#pragma once

namespace GameCore {

/// The selectors, their pairs and the enumeration asset.
void RegisterSelectorTypes();

}  // namespace GameCore
