/*
 * Ties the scene loading classes to the names they are registered under, with the GameCore types
 * prefixed and the global ones plain.
 */
#include "GameCore/Services/SceneLoading/RegisterSceneLoadingTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/SceneLoading/Loading.h"
#include "GameCore/Services/SceneLoading/LoadingDots.h"
#include "GameCore/Services/SceneLoading/LoadingManager.h"
#include "GameCore/Services/SceneLoading/LoadingProgressors.h"
#include "GameCore/Services/SceneLoading/Progressors.h"

namespace GameCore {

void RegisterSceneLoadingTypes() {
    using Engine::Register;
    Register<Loading>("GameCore.Loading");
    Register<LoadingDots>("GameCore.LoadingDots");
    Register<LoadingManager>("GameCore.LoadingManager");
    Register<ALoadingProgressor>("GameCore.ALoadingProgressor");
    // Inside this namespace the bare name means GameCore::SliderProgressor, which is why the
    // global class further down needs its leading colons.
    Register<SliderProgressor>("GameCore.SliderProgressor");
    Register<LoadingTiledGridFill>("GameCore.LoadingTiledGridFill");
    // The views' displays have no namespace; the plain name finds this slider display.
    Register<::SliderProgressor>("SliderProgressor");
    Register<::ImageFillProgressor>("ImageFillProgressor");
}

}  // namespace GameCore
