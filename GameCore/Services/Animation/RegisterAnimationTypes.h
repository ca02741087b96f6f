#pragma once

namespace GameCore {

/// The animator parameter setters, the hash player and the integer state behaviours, bases first.
void RegisterAnimationTypes();

}  // namespace GameCore
