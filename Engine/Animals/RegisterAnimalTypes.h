#pragma once

namespace Engine {

/// The animal controller's types: Animal, AnimalInput, AnimalProxy, AnimalWaypoint,
/// AnimalAIControl and AnimalStateMessage.
void RegisterAnimalTypes();

}  // namespace Engine
