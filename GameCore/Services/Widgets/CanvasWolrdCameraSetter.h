#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// Gives the canvas of its entity the main camera as its world camera, so a world canvas in a
/// template takes taps through whichever camera the scene has.
class CanvasWolrdCameraSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasWolrdCameraSetter>& /*type*/) {}
    void FirstFrame() override;
};

}  // namespace GameCore
