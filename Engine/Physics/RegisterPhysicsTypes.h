#pragma once

namespace Engine {

/// The physics types that data files name: the colliders and Rigidbody, and their enumerations.
void RegisterPhysicsTypes();

}  // namespace Engine
