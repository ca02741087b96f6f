#pragma once

namespace Engine {

/// The animation types that data files name: the animator, its controller and state behaviours.
void RegisterAnimationTypes();

}  // namespace Engine
