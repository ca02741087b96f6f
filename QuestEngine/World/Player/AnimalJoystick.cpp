/*
 * Feeds an on-screen stick into an animal's movement, with the input axes taking precedence.
 * Validated looks for the two references where data left them empty; each frame then reads the
 * stick, moves the animal if the axes are at rest and reports the result through the event.
 */
#include "QuestEngine/World/Player/AnimalJoystick.h"

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"

namespace QuestEngine {

void AnimalJoystick::Describe(Engine::Type<AnimalJoystick>& type) {
    type.Field("joystick", &AnimalJoystick::joystick)
        .Field("animal", &AnimalJoystick::animal)
        .Field("_onMoving", &AnimalJoystick::_onMoving)
        .Property("InputHorizontal", &AnimalJoystick::InputHorizontal)
        .Property("InputVertical", &AnimalJoystick::InputVertical)
        .Property("CanInput", &AnimalJoystick::CanInput);
}

float AnimalJoystick::InputHorizontal() const {
    return Engine::Input::GetAxis("Horizontal");
}

float AnimalJoystick::InputVertical() const {
    return Engine::Input::GetAxis("Vertical");
}

bool AnimalJoystick::CanInput() const {
    // Both axes must read exactly 0: even a reading of 0.01 keeps the stick out.
    return InputHorizontal() == 0 && InputVertical() == 0;
}

void AnimalJoystick::Validated() {
    if (!joystick) joystick = GetEntity().GetComponent<Engine::Joystick>();
    if (animal) return;
    if (Engine::Scene* scene = GetEntity().GetScene()) {
        if (Engine::Entity* player = scene->FindWithTag("Player"))
            animal = player->GetComponent<Engine::Animal>();
    }
}

void AnimalJoystick::EveryFrame() {
    const Engine::Joystick* stick = joystick.Get();
    const float horizontal = stick ? stick->Horizontal() : 0.0f;
    const float vertical = stick ? stick->Vertical() : 0.0f;
    // A resting stick still passes on a zero direction. `animal` has to be set wherever a stick
    // is.
    if (stick && CanInput()) {
        const glm::vec3 direction =
            horizontal != 0 || vertical != 0 ? glm::vec3(horizontal, 0, vertical) : glm::vec3(0);
        animal->Move(direction, false);
    }
    // A sideways pull alone does not count: horizontal 1 with vertical 0 sends false.
    _onMoving.Invoke(vertical != 0 || InputVertical() != 0);
}

}  // namespace QuestEngine
