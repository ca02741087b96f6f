/*
 * Keeps a reference to the current animal and tells listeners when another takes its place.
 */
#include "Engine/Animals/AnimalProxy.h"

#include "Engine/Animals/Animal.h"

namespace Engine {

void AnimalProxy::Describe(Type<AnimalProxy>& type) {
    type.Field("animal", &AnimalProxy::_animal)
        .Field("onChanged", &AnimalProxy::_onChanged)
        .Property("Animal", &AnimalProxy::GetAnimal, &AnimalProxy::SetAnimal);
}

void AnimalProxy::SetAnimal(Animal* animal) {
    if (_animal.Get() == animal) return;
    _animal = animal;
    // Raised after the change, so a listener calling GetAnimal gets the new one.
    _onChanged.Invoke(animal);
}

}  // namespace Engine
