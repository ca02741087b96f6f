#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Damage/DamageEvents.h"

namespace CreatureAI {
class CreatureAISystem;
}  // namespace CreatureAI

namespace QuestEngine {

/// Hands its creature's hits and the end of its death on to wiring. It follows the creature's hits
/// from waking to destruction, whether enabled or not.
class OnDeathNPCEvents : public Engine::Component {
public:
    static void Describe(Engine::Type<OnDeathNPCEvents>& type);

    void Woken() override;
    void Destroyed() override;

    void OnDeath() { _onDeath.Invoke(&GetEntity()); }
    /// Sent by the death state's message when the death clip ends.
    void OnEndDeathAnimation() { _onDeath.Invoke(&GetEntity()); }

private:
    void Relay(DamageSystem::DamageValues* hit) { _onAttack.Invoke(hit); }

    Engine::Ref<CreatureAI::CreatureAISystem> _creatureAI;
    GameCore::WiredEventEntity _onDeath;
    DamageSystem::DamageEvent _onAttack;
};

}  // namespace QuestEngine
