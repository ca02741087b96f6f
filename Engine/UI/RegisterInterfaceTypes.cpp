#include "Engine/UI/RegisterInterfaceTypes.h"

#include "Engine/Types/Register.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

void RegisterInterfaceTypes() {
    RectTransform::RegisterEnums();
    Canvas::RegisterEnums();
    UIImage::RegisterEnums();
    Register<Sprite>("Engine.Sprite");
    Register<RectTransform>("Engine.RectTransform");
    Register<Canvas>("Engine.Canvas");
    Register<CanvasGroup>("Engine.CanvasGroup");
    Register<Graphic>("Engine.Graphic");
    Register<UIImage>("Engine.Image");
    Register<RectMask>("Engine.RectMask");
    Register<Mask>("Engine.Mask");
    Register<Joystick>("Engine.Joystick");
}

}  // namespace Engine
