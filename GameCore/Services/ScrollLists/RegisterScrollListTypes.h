#pragma once

namespace GameCore {

/// The paged scroll list and its enumerations.
void RegisterScrollListTypes();

}  // namespace GameCore
