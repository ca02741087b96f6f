#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// The heart of a loading scene: on its first frame it reads the next scene in the background and
/// reports the progress once a frame, ending with 1 and the completion in the frame before the next
/// scene takes over.
class Loading : public Engine::Component {
public:
    static void Describe(Engine::Type<Loading>& type);

    void FirstFrame() override;

private:
    Engine::Routine Load();

    std::string _nextScene = "Game";
    WiredEventFloat _onProgress;
    WiredEvent _onLoadComplete;
};

}  // namespace GameCore
