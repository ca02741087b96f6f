/*
 * Runs HTTP downloads as routines on a host component in the active scene. Each public download
 * method wraps the caller's callback so that it takes the text or the picture out of the finished
 * request, gets the host from the singleton and starts the shared Download routine there. That
 * routine ends in either the success or the failure callback, not both.
 */
#include "GameCore/Services/Downloads/ResourceDownloader.h"

#include <functional>
#include <memory>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Http.h"

namespace GameCore::Utilities {
namespace {

constexpr std::string_view hostName = "GameCore.Utilities.RoutineRuner";

// Searches depth first and returns the entity itself or the first match below it. An inactive or
// destroyed entity rules out its whole branch.
Engine::Entity* FindActive(Engine::Entity& entity, std::string_view name) {
    if (entity.IsDestroyed() || !entity.ActiveInHierarchy()) return nullptr;
    if (entity.Name() == name) return &entity;
    for (const auto& child : entity.Children()) {
        if (Engine::Entity* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

/// Waits for the request, then hands it to `done` or its error to `failed`.
Engine::Routine Download(std::shared_ptr<Engine::HttpRequest> request,
                         std::function<void(const Engine::HttpRequest&)> done,
                         ResourceDownloader::Failed failed) {
    // The request is a shared_ptr taken by value, so the coroutine keeps it alive across the wait.
    co_await request;
    if (request->IsNetworkError() || request->IsHttpError()) {
        if (failed) failed(request->Error());
    } else if (done) {
        done(*request);
    }
}

}  // namespace

void ResourceDownloader::Describe(Engine::Type<ResourceDownloader>& type) {
    SingletonData::Describe(type);
    type.Property("RoutineRuner", &ResourceDownloader::GetRoutineRuner);
}

RoutineRuner& ResourceDownloader::GetRoutineRuner() {
    if (!_routineRuner) {
        Engine::Scene& scene = Engine::Runtime::Current().ActiveScene();
        // An entity with the right name but without the component leaves the reference empty, and
        // the next root is tried.
        for (size_t i = 0; i < scene.Roots().size() && !_routineRuner; ++i) {
            if (Engine::Entity* host = FindActive(*scene.Roots()[i], hostName))
                _routineRuner = host->GetComponent<RoutineRuner>();
        }
    }
    if (!_routineRuner)
        _routineRuner = Engine::Runtime::Current()
                            .ActiveScene()
                            .CreateEntity(std::string(hostName))
                            .AddComponent<RoutineRuner>();
    return *_routineRuner;
}

void ResourceDownloader::DownloadText(std::string url, TextDone OnComplete, Failed OnError) {
    std::function<void(const Engine::HttpRequest&)> done;
    // An empty callback must stay empty: wrapped in the lambda it would pass the test in Download
    // and throw std::bad_function_call.
    if (OnComplete) done = [OnComplete](const Engine::HttpRequest& request) { OnComplete(request.Text()); };
    Instance().GetRoutineRuner().StartRoutine(Download(Engine::Http::GetText(std::move(url)), done, OnError));
}

void ResourceDownloader::DownloadTexture(std::string url, PictureDone OnComplete, Failed OnError) {
    std::function<void(const Engine::HttpRequest&)> done;
    if (OnComplete)
        done = [OnComplete](const Engine::HttpRequest& request) { OnComplete(request.Picture()); };
    Instance().GetRoutineRuner().StartRoutine(
        Download(Engine::Http::GetPicture(std::move(url)), done, OnError));
}

}  // namespace GameCore::Utilities
