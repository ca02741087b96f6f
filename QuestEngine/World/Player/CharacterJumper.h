#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// A one-shot jump toward a transform: one jump until wiring says it is over (Jumping false).
class CharacterJumper : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterJumper>& type);

    void Jump();
    bool Jumping() const { return jumping; }
    void SetJumping(bool value) { jumping = value; }

private:
    bool jumping = false;
    float jump_speed = 1;
    Engine::Ref<Engine::Rigidbody> _targetRigidbody;
    Engine::Ref<Engine::Transform> jump_target;
    GameCore::WiredEvent _onStartJumping;
};

}  // namespace QuestEngine
