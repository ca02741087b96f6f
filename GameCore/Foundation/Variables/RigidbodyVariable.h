#pragma once
#include "Engine/Physics/Rigidbody.h"
#include "GameCore/Foundation/Variables/ComponentVariable.h"

namespace GameCore {

/// The rigid body of a scene entity, such as the player's, for components that push or read it.
using RigidbodyVariable = ComponentVariable<Engine::Rigidbody>;
using RigidbodyVariableSetter = ComponentVariableSetter<RigidbodyVariable, Engine::Rigidbody>;

}  // namespace GameCore
