/*
 * Registers the settings, the logger and the direction aid with the engine under their
 * namespace-qualified names. The aid is the one that builds on a transform type, TransformObject.
 */
#include "GameCore/Foundation/Debug/RegisterDebugTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Debug/DebugLogSettings.h"
#include "GameCore/Foundation/Debug/DebugLogger.h"
#include "GameCore/Foundation/Debug/DebugSelfDirectionToTransfrom.h"

namespace GameCore {

void RegisterDebugTypes() {
    Engine::Register<DebugLogSettings>("GameCore.DebugLogSettings");
    Engine::Register<DebugLogger>("GameCore.DebugLogger");
    Engine::Register<DebugTools::DebugSelfDirectionToTransfrom>(
        "GameCore.DebugTools.DebugSelfDirectionToTransfrom");
}

}  // namespace GameCore
