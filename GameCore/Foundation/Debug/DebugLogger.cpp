/*
 * Gives wired events a way to write text or an entity to the engine log and to request a pause;
 * each operation forwards straight to the log and keeps no state.
 */
#include "GameCore/Foundation/Debug/DebugLogger.h"

#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

void DebugLogger::Describe(Engine::Type<DebugLogger>& type) {
    // The entity form first, so a wire whose text names an entity logs that entity.
    type.Operation("Log", static_cast<void (DebugLogger::*)(Engine::Entity*)>(&DebugLogger::Log))
        .Operation("Log", static_cast<void (DebugLogger::*)(std::string)>(&DebugLogger::Log))
        .Operation("LogErrorColor", &DebugLogger::LogErrorColor)
        .Operation("LogError", &DebugLogger::LogError)
        .Operation("Break", &DebugLogger::Break);
}

void DebugLogger::Log(std::string message) {
    Engine::Log::Info(message);
}

// Stays an info line: only the text takes the error colour, while LogError writes through the
// log's error call.
void DebugLogger::LogErrorColor(std::string message) {
    Engine::Log::Info(DebugStringExtensions::err(message));
}

void DebugLogger::LogError(std::string message) {
    Engine::Log::Error(message);
}

// A null entity still logs, as "go : null" with an empty context, because the path is read only
// when there is an entity.
void DebugLogger::Log(Engine::Entity* entity) {
    Engine::Log::Info(Engine::Format("go : {0}", ObjectText(entity)),
                      entity ? entity->Path() : std::string());
}

void DebugLogger::Break() {
    Engine::Log::RequestPause();
}

}  // namespace GameCore
