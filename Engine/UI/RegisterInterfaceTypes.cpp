/*
 * Puts the interface's enums and then its component and asset types into the engine's type
 * registry under "Engine." names. One call does it all and keeps no state here. The enums go
 * first, and then shared types such as Selectable go ahead of the widgets built on them.
 */
#include "Engine/UI/RegisterInterfaceTypes.h"

#include "Engine/Types/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

void RegisterInterfaceTypes() {
    // Slider and ScrollRect describe fields of their own enum types (direction, movementType), so
    // keep the enum names ahead of the Register calls when adding a type.
    RectTransform::RegisterEnums();
    Canvas::RegisterEnums();
    UIImage::RegisterEnums();
    Slider::RegisterEnums();
    ScrollRect::RegisterEnums();
    RegisterLayoutEnums();
    InputField::RegisterEnums();
    Register<Sprite>("Engine.Sprite");
    Register<RectTransform>("Engine.RectTransform");
    Register<Canvas>("Engine.Canvas");
    Register<CanvasGroup>("Engine.CanvasGroup");
    Register<Graphic>("Engine.Graphic");
    // The registered name is the text before the C++ name: UIImage is known as "Engine.Image", so
    // renaming the class need not change this string.
    Register<UIImage>("Engine.Image");
    Register<RectMask>("Engine.RectMask");
    Register<Mask>("Engine.Mask");
    Register<Joystick>("Engine.Joystick");
    Register<EventTrigger>("Engine.EventTrigger");
    // Slider::Describe names Selectable as its base, so Selectable stays above it.
    Register<Selectable>("Engine.Selectable");
    Register<Button>("Engine.Button");
    Register<ToggleGroup>("Engine.ToggleGroup");
    Register<Toggle>("Engine.Toggle");
    Register<Slider>("Engine.Slider");
    Register<Label>("Engine.Label");
    Register<InputField>("Engine.InputField");
    Register<ScrollRect>("Engine.ScrollRect");
    Register<LayoutElement>("Engine.LayoutElement");
    Register<ContentSizeFitter>("Engine.ContentSizeFitter");
    Register<LayoutGroup>("Engine.LayoutGroup");
    Register<LinearLayoutGroup>("Engine.LinearLayoutGroup");
    Register<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");
    Register<GridLayoutGroup>("Engine.GridLayoutGroup");
}

}  // namespace Engine
