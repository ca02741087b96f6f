#include "GameCore/Services/SceneLoading/RegisterSceneLoadingTypes.h"

#include "Engine/Types/Register.h"

namespace GameCore {

void RegisterSceneLoadingTypes() {}

}  // namespace GameCore
