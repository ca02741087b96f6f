#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

/// Hands the attack clip's "Attack" event on to wiring.
class AnimationToAttackProvider : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimationToAttackProvider>& type);

    void Attack() { onAttack.Invoke(); }

private:
    GameCore::WiredEvent onAttack;
};

/// Takes the attack clip's "Attack" event on a model that has no use for it, so that the event finds
/// an answer.
class DummyAttacAnimationEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<DummyAttacAnimationEvent>& type);

    void Attack() {}
};
