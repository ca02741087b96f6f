/*
 * Makes the animal types known to the type system, Animal's enums before the types themselves.
 */
#include "Engine/Animals/RegisterAnimalTypes.h"

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Animals/AnimalInput.h"
#include "Engine/Animals/AnimalProxy.h"
#include "Engine/Animals/AnimalStateMessage.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "Engine/Types/Register.h"

namespace Engine {

// The strings are the registered names, written out apart from the C++ ones, so renaming a class
// leaves them as they are.
void RegisterAnimalTypes() {
    Animal::RegisterEnums();
    Register<Animal>("Engine.Animal");
    Register<AnimalInput>("Engine.AnimalInput");
    Register<AnimalProxy>("Engine.AnimalProxy");
    Register<AnimalWaypoint>("Engine.AnimalWaypoint");
    Register<AnimalAIControl>("Engine.AnimalAIControl");
    Register<AnimalStateMessage>("Engine.AnimalStateMessage");
}

}  // namespace Engine
