#include "Engine/Animals/AnimalInput.h"

#include "Engine/Animals/Animal.h"
#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"

namespace Engine {

void AnimalInput::Describe(Type<AnimalInput>& type) {
    type.Field("animal", &AnimalInput::_animal)
        .Property("enabled", &AnimalInput::IsEnabled, &AnimalInput::SetEnabled);
}

void AnimalInput::Woken() {
    if (!_animal) _animal = GetEntity().GetComponent<Animal>();
}

// Whatever the keys were doing ends with the input: a disabled input leaves the animal standing.
void AnimalInput::Disabled() {
    Animal* animal = _animal.Get();
    if (!animal) return;
    if (_moving) animal->Move(glm::vec3(0), true);
    if (_running) animal->SetRunning(false);
    _moving = _running = false;
}

void AnimalInput::EveryFrame() {
    Animal* animal = _animal.Get();
    if (!animal) return;
    // Raw: the animal eases into its speed by itself.
    const glm::vec3 direction(Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical"));
    const bool moving = direction != glm::vec3(0);
    if (moving || _moving) animal->Move(direction, false);
    _moving = moving;
    const bool running = Input::GetKey(KeyCode::LeftShift);
    if (running != _running) animal->SetRunning(running);
    _running = running;
    if (Input::GetKeyDown(KeyCode::Space)) animal->Attack();
}

}  // namespace Engine
