/*
 * Ties each model component class to its full name in the type registry.
 */
#include "Engine/Models/RegisterModelTypes.h"

#include "Engine/Models/Model.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterModelTypes() {
    Register<Model>("Engine.Model");
    Register<SkinnedMesh>("Engine.SkinnedMesh");
}

}  // namespace Engine
