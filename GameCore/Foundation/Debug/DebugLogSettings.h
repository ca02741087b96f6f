#pragma once
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"

namespace GameCore {

/// The colours of the roles in debug lines; loads from Data/DebugLogSettings on the first coloured line.
class DebugLogSettings : public SingletonData<DebugLogSettings> {
public:
    static void Describe(Engine::Type<DebugLogSettings>& type);

    void ResetDefault() override {}

    Engine::Color ComponentColor = Bytes(31, 36, 119);
    Engine::Color AssetColor = Bytes(54, 53, 55);
    Engine::Color ActionColor = Bytes(0, 102, 51);
    Engine::Color ErrorColor = Bytes(179, 0, 0);
    Engine::Color WarningColor = Bytes(248, 201, 20);

private:
    static constexpr Engine::Color Bytes(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
};

}  // namespace GameCore
