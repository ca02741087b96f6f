/*
 * Throws a body with an impulse and marks it as flying until OnDownGround is called. If the entity
 * has a creature AI, Push first frees the body from it and from the navigation agent, and a
 * delayed action restores them by time, not by landing. FlyableCreatureAI switches the same two
 * parts by a bool, the kind of value `_onAir` sends.
 */
#include "QuestEngine/World/NPC/Flyable.h"

#include "Engine/Core/Entity.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

namespace {
constexpr float secondsWithoutAI = 10;
}  // namespace

// Data may call: Push(point), OnDownGround().
void Flyable::Describe(Engine::Type<Flyable>& type) {
    type.Field("forceMultiplayer", &Flyable::forceMultiplayer)
        .Field("heigthForce", &Flyable::heigthForce)
        .Field("rb", &Flyable::rb)
        .Field("_onPush", &Flyable::_onPush)
        .Field("_onDown", &Flyable::_onDown)
        .Field("_onAir", &Flyable::_onAir)
        .Field("flying", &Flyable::flying)
        .Operation("Push", &Flyable::Push)
        .Operation("OnDownGround", &Flyable::OnDownGround);
}

void Flyable::Validated() {
    if (!rb) rb = GetEntity().GetComponent<Engine::Rigidbody>();
}

void Flyable::Push(glm::vec3 center) {
    flying = true;
    _onAir.Invoke(true);
    _onPush.Invoke();
    // This comes before the force because it also makes the body non-kinematic, and a kinematic
    // body does not respond to forces.
    if (auto* ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>()) SwitchOffAI(*ai);
    // Only the direction depends on the point, not the strength: with the point 4 units to the
    // side at the same height and `heigthForce` 3, (4, 3, 0) becomes (0.8, 0.6, 0), and a
    // `forceMultiplayer` of 10 makes the impulse (8, 6, 0).
    const glm::vec3 direction =
        Engine::Normalize(center - GetTransform().Position() + Engine::Direction::Up * heigthForce);
    rb->AddForce(direction * forceMultiplayer, Engine::ForceMode::Impulse);
}

void Flyable::SwitchOffAI(CreatureAI::CreatureAISystem& ai) {
    Engine::NavMeshAgent& agent = GameCore::Checked(ai.Agent());
    ai.StopAllRoutines();
    ai.SetEnabled(false);
    agent.SetEnabled(false);
    rb->SetKinematic(false);
    // The action captures references of its own, since the parameter and the local are gone by the
    // time it runs.
    GameCore::Tools::DelayAction(*this, secondsWithoutAI,
                                 [ai = Engine::Ref(&ai), agent = Engine::Ref(&agent), body = rb] {
                                     ai->SetEnabled(true);
                                     agent->SetEnabled(true);
                                     body->SetKinematic(true);
                                 });
}

void Flyable::OnDownGround() {
    // Ground contact outside a flight is ignored, so one flight raises `_onDown` once however
    // often this is called.
    if (!flying) return;
    flying = false;
    _onAir.Invoke(false);
    rb->SetVelocity(glm::vec3(0));
    _onDown.Invoke();
}

// Data may call: OnAir(bool).
void FlyableCreatureAI::Describe(Engine::Type<FlyableCreatureAI>& type) {
    type.Operation("OnAir", &FlyableCreatureAI::OnAir);
}

void FlyableCreatureAI::Woken() {
    _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
    _agent = GetEntity().GetComponent<Engine::NavMeshAgent>();
}

void FlyableCreatureAI::OnAir(bool inAir) {
    _ai->SetEnabled(!inAir);
    _agent->SetEnabled(!inAir);
}

}  // namespace QuestEngine
