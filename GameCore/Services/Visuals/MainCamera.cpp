/*
 * Walks the camera render list in order and skips empty references and cameras that have a target
 * set.
 */
#include "GameCore/Services/Visuals/MainCamera.h"

#include "Engine/Render/RenderList.h"

namespace GameCore {

Engine::Camera* MainCamera() {
    for (const Engine::Ref<Engine::Camera>& camera : Engine::RenderList<Engine::Camera>::Items())
        if (camera && !camera->Target()) return camera.Get();
    return nullptr;
}

}  // namespace GameCore
