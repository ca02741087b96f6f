#pragma once
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Loading/Template.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

/// A copy of the template at the position, unrotated, under the parent (at the scene's root for
/// none). It is placed before it wakes, so a creature sets up its home where it stands.
Engine::Entity& MakeFrom(Engine::Template& original, Engine::Vector3 position, Engine::Transform* parent);

}  // namespace QuestEngine
