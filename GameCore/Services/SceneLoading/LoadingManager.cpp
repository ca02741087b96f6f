/*
 * Passes scene changes on to the running engine, either by a given name or by looking up the
 * active scene's place in the build list.
 */
#include "GameCore/Services/SceneLoading/LoadingManager.h"

#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

void LoadingManager::Describe(Engine::Type<LoadingManager>& type) {
    SingletonData::Describe(type);
    type.Field("nextScene", &LoadingManager::nextScene)
        .Operation("LoadScene", &LoadingManager::LoadScene)
        .Operation("ReloadScene", &LoadingManager::ReloadScene)
        .Operation("ResetDefault", &LoadingManager::ResetDefault);
}

void LoadingManager::LoadScene(std::string SceneName) {
    Engine::Runtime::Current().RequestScene(SceneName);
}

void LoadingManager::ReloadScene() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const int index = runtime.ActiveBuildIndex();
    // A negative index has to stop here: the cast to size_t below would turn it into a huge
    // subscript.
    if (index < 0)
        throw std::runtime_error("the running scene is not in the build, so it cannot be reloaded");
    runtime.RequestScene(runtime.BuildScenes()[static_cast<size_t>(index)]);
}

Engine::Scene& LoadingManager::activeScene() const {
    return Engine::Runtime::Current().ActiveScene();
}

}  // namespace GameCore
