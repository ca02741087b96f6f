/*
 * Registers the physics enumerations, colliders, Rigidbody and PathMover under fixed "Engine."
 * names; data files refer to the types by these strings, so renaming one breaks the files that use
 * it.
 */
#include "Engine/Physics/RegisterPhysicsTypes.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PathMover.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Rigidbody::RegisterEnums();
    Register<Collider>("Engine.Collider");
    Register<BoxCollider>("Engine.BoxCollider");
    Register<SphereCollider>("Engine.SphereCollider");
    Register<CapsuleCollider>("Engine.CapsuleCollider");
    Register<TerrainCollider>("Engine.TerrainCollider");
    Register<Rigidbody>("Engine.Rigidbody");
    Register<PathMover>("Engine.PathMover");
}

}  // namespace Engine
