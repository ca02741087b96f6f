/*
 * Registers the download, link and notification types with the engine under fixed names.
 */
#include "GameCore/Services/Downloads/RegisterDownloadTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Downloads/NotificationManager.h"
#include "GameCore/Services/Downloads/OpenURL.h"
#include "GameCore/Services/Downloads/ResourceDownloader.h"

namespace GameCore {

void RegisterDownloadTypes() {
    using Engine::Register;
    Register<Utilities::RoutineRuner>("GameCore.Utilities.RoutineRuner");
    Register<Utilities::ResourceDownloader>("GameCore.Utilities.ResourceDownloader");
    Register<OpenURL>("GameCore.OpenURL");
    // Inside GameCore a plain OpenURL means the namespaced class, so the leading :: is needed to
    // reach the global one.
    Register<::OpenURL>("OpenURL");
    Register<NotificationManager>("NotificationManager");
}

}  // namespace GameCore
