/*
 * Enters the visual components, and the two value types that they hold in fields, in the type
 * registry under string names. The Space choices are added first, ahead of Rotator, whose `space`
 * field uses them.
 */
#include "GameCore/Services/Visuals/RegisterVisualTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Visuals/CullingCameraLayersDistances.h"
#include "GameCore/Services/Visuals/FPSCounter.h"
#include "GameCore/Services/Visuals/KeyboardMover.h"
#include "GameCore/Services/Visuals/Rotator.h"
#include "GameCore/Services/Visuals/SceneHelpers.h"
#include "GameCore/Services/Visuals/VariableFollowers.h"

namespace GameCore {

void RegisterVisualTypes() {
    using Engine::Register;
    // The choice of world or own axes is shared; another folder may have named it already.
    if (Engine::Enums::Values(typeid(Space)).empty())
        Engine::Enums::Add<Space>("GameCore.Space", {{"World", Space::World}, {"Self", Space::Self}});
    // The name has no `GameCore.` prefix because the struct is declared outside that namespace.
    Register<LayerCullDisatnce>("LayerCullDisatnce");
    Register<CullingCameraLayersDistances>("GameCore.CullingCameraLayersDistances");
    Register<ColorMaterialChanger>("GameCore.ColorMaterialChanger");
    Register<LookAtMainCamera>("GameCore.LookAtMainCamera");
    Register<Rotator>("GameCore.Rotator");
    Register<SetActiveChilds>("GameCore.SetActiveChilds");
    Register<SliderSetter>("GameCore.SliderSetter");
    Register<ImageFillSetter>("GameCore.ImageFillSetter");
    // The nested type has an entry of its own, since the Horizontal and Vertical fields of
    // KeyboardMover are of this type.
    Register<KeyboardMover::MoveAxis>("GameCore.KeyboardMover.MoveAxis");
    Register<KeyboardMover>("GameCore.KeyboardMover");
    // Its Describe adds nothing, so this entry carries a name and no fields.
    Register<SelectionBase>("GameCore.SelectionBase");
    Register<DebugUtils::FPSCounter>("GameCore.DebugUtils.FPSCounter");
}

}  // namespace GameCore
