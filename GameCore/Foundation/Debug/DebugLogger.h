#pragma once
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// An asset whose operations let wired events write to the log.
class DebugLogger : public Engine::Asset {
public:
    static void Describe(Engine::Type<DebugLogger>& type);

    void Log(std::string message);
    void LogErrorColor(std::string message);
    void LogError(std::string message);
    /// "go : Name (Type)", with the entity as the line's context.
    void Log(Engine::Entity* entity);
    /// Asks an authoring editor to pause play.
    void Break();
};

}  // namespace GameCore
