#include "GameCore/Services/SceneLoading/Loading.h"

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

void Loading::Describe(Engine::Type<Loading>& type) {
    type.Field("_nextScene", &Loading::_nextScene)
        .Field("_onProgress", &Loading::_onProgress)
        .Field("_onLoadComplete", &Loading::_onLoadComplete);
}

void Loading::FirstFrame() {
    StartRoutine(Load());
}

Engine::Routine Loading::Load() {
    // The engine lets the scene in as soon as it is read, so there is nothing to allow at the end.
    std::shared_ptr<Engine::SceneLoad> load = Engine::Runtime::Current().LoadSceneAsync(_nextScene);
    while (!load->Done()) {
        _onProgress.Invoke(load->Progress());
        co_await Engine::NextFrame();
    }
    _onProgress.Invoke(1.0f);
    _onLoadComplete.Invoke();
}

}  // namespace GameCore
