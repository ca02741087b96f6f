#pragma once

namespace GameCore {

/// The runtime sets, their setters and the entity collection.
void RegisterSetTypes();

}  // namespace GameCore
