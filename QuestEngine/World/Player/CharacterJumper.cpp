/*
 * Throws a rigid body toward a transform, then refuses further jumps until `jumping` is cleared
 * from outside.
 */
#include "QuestEngine/World/Player/CharacterJumper.h"

namespace QuestEngine {

void CharacterJumper::Describe(Engine::Type<CharacterJumper>& type) {
    type.Field("jumping", &CharacterJumper::jumping)
        .Field("jump_speed", &CharacterJumper::jump_speed)
        .Field("_targetRigidbody", &CharacterJumper::_targetRigidbody)
        .Field("jump_target", &CharacterJumper::jump_target)
        .Field("_onStartJumping", &CharacterJumper::_onStartJumping)
        .Operation("Jump", &CharacterJumper::Jump)
        .Property("Jumping", &CharacterJumper::Jumping, &CharacterJumper::SetJumping);
}

void CharacterJumper::Jump() {
    if (jumping) return;
    _onStartJumping.Invoke();
    Engine::Rigidbody& body = *_targetRigidbody;
    // The speed grows with the distance: a target 3 m away with a jump_speed of 2 gives 6 m/s.
    body.SetVelocity((jump_target->Position() - body.Position()) * jump_speed);
    // Set after the event, so a listener that clears Jumping there has no effect.
    jumping = true;
}

}  // namespace QuestEngine
