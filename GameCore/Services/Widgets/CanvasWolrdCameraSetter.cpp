/*
 * Hands the result of MainCamera to the entity's canvas once, in the first frame; that result is
 * null when no camera qualifies.
 */
#include "GameCore/Services/Widgets/CanvasWolrdCameraSetter.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/Canvas.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "GameCore/Services/Visuals/MainCamera.h"

namespace GameCore {

void CanvasWolrdCameraSetter::FirstFrame() {
    Checked(GetEntity().GetComponent<Engine::Canvas>()).SetWorldCamera(MainCamera());
}

}  // namespace GameCore
