#pragma once
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"

namespace GameCore {

/// Scene changes for wired events, at "Data/LoadingManager". A wire calls from inside a frame, so
/// the change takes effect at that frame's end, when nothing of the old scene is still running.
class LoadingManager : public SingletonData<LoadingManager> {
public:
    static void Describe(Engine::Type<LoadingManager>& type);

    void LoadScene(std::string SceneName);
    /// Loads the running scene again by its place in the build; throws when it has none.
    void ReloadScene();
    void ResetDefault() override {}
    Engine::Scene& activeScene() const;

    /// Kept for flows that want to name a scene to go to; nothing here reads it.
    std::string nextScene = "Menu";
};

}  // namespace GameCore
