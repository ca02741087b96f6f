#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Render/Image.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"
#include "GameCore/Services/Downloads/RoutineRuner.h"

namespace GameCore::Utilities {

/// Fetches a text or a picture by HTTP GET (http and https only, within the engine's time and size
/// limits) and hands the result to callbacks on the main thread. Each download is a routine on a
/// host entity "GameCore.Utilities.RoutineRuner" of the running scene, found or made on first need:
/// when the scene goes, its downloads end without calling back. Nothing is retried or logged.
class ResourceDownloader : public SingletonData<ResourceDownloader> {
public:
    using TextDone = std::function<void(const std::string&)>;
    using PictureDone = std::function<void(const Engine::Image&)>;
    using Failed = std::function<void(const std::string&)>;

    static void Describe(Engine::Type<ResourceDownloader>& type);

    /// The asset at Data/ResourceDownloader.
    static ResourceDownloader& Instance() { return instance(); }
    /// `OnComplete` gets the body, `OnError` the reason; either may be empty.
    static void DownloadText(std::string url, TextDone OnComplete, Failed OnError);
    /// `OnComplete` gets the decoded picture; a body that is no picture is an error.
    static void DownloadTexture(std::string url, PictureDone OnComplete, Failed OnError);

    /// The host of the downloads.
    RoutineRuner& GetRoutineRuner();

    void ResetDefault() override {}

private:
    Engine::Ref<RoutineRuner> _routineRuner;
};

}  // namespace GameCore::Utilities
