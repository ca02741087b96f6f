#pragma once
#include "Engine/Animals/Animal.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Joystick.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// The on-screen stick's hold on the player's animal: while no movement key is held, the stick's
/// pull moves the animal relative to the camera, and every frame _onMoving says whether it is
/// driven forward or back. Without a stick it passes nothing.
class AnimalJoystick : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimalJoystick>& type);

    void Validated() override;
    void EveryFrame() override;

    float InputHorizontal() const;
    float InputVertical() const;
    /// No movement key is held.
    bool CanInput() const;

private:
    Engine::Ref<Engine::Joystick> joystick;
    Engine::Ref<Engine::Animal> animal;
    GameCore::WiredEventBool _onMoving;
};

}  // namespace QuestEngine
