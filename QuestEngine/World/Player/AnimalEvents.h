#pragma once
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {
class Animal;
class AnimalAIControl;
}  // namespace Engine

namespace QuestEngine {

// The animal controller's parts as wired-event payloads, valid for the call.
using WiredEventAnimal = Engine::WiredEvent<Engine::Animal*>;
using WiredEventAnimalAIDriver = Engine::WiredEvent<Engine::AnimalAIControl*>;

}  // namespace QuestEngine
