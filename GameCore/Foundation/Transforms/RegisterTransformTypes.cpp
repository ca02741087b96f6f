#include "GameCore/Foundation/Transforms/RegisterTransformTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Transforms/RectTransformObject.h"
#include "GameCore/Foundation/Transforms/TransformGroup.h"

namespace GameCore {

void RegisterTransformTypes() {
    Engine::Register<TransformObject>("GameCore.TransformObject");
    Engine::Register<TransformGroup>("GameCore.TransformGroup");
    Engine::Register<RectTransformObject>("GameCore.RectTransformObject");
}

}  // namespace GameCore
