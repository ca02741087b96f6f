#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace CreatureAI {
class CreatureAISystem;
}  // namespace CreatureAI

namespace QuestEngine {

/// What a whirlwind can throw. A creature thrown has its AI off for ten seconds and its body left to
/// physics meanwhile; something without a creature AI flies only if its body is not kinematic.
class Flyable : public Engine::Component {
public:
    static void Describe(Engine::Type<Flyable>& type);

    void Validated() override;

    /// Throws it toward the point and upward. A second throw in flight starts a second ten seconds;
    /// the first to end gives the creature back its AI. Deactivating it meanwhile keeps the AI off.
    void Push(glm::vec3 center);
    /// The flight ends.
    void OnDownGround();

    bool Flying() const { return flying; }

private:
    void SwitchOffAI(CreatureAI::CreatureAISystem& ai);

    float forceMultiplayer = 10;
    float heigthForce = 3;
    Engine::Ref<Engine::Rigidbody> rb;
    GameCore::WiredEvent _onPush;
    GameCore::WiredEvent _onDown;
    GameCore::WiredEventBool _onAir;
    bool flying = false;
};

/// Keeps its creature's AI and navigation agent off while it is in the air.
class FlyableCreatureAI : public Engine::Component {
public:
    static void Describe(Engine::Type<FlyableCreatureAI>& type);

    void Woken() override;
    void OnAir(bool inAir);

private:
    Engine::Ref<CreatureAI::CreatureAISystem> _ai;
    Engine::Ref<Engine::NavMeshAgent> _agent;
};

}  // namespace QuestEngine
