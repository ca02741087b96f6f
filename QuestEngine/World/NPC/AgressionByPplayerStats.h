#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/References.h"

namespace CreatureAI {
class CreatureAISystem;
}  // namespace CreatureAI

namespace QuestEngine {

/// Each time it is enabled, makes its creature aggressive once the player's level is above
/// `_aggressiveLevelOn`, and passive before.
class AgressionByPplayerStats : public Engine::Component {
public:
    static void Describe(Engine::Type<AgressionByPplayerStats>& type);

    void Woken() override;
    void Enabled() override;

private:
    Engine::Ref<GameCore::IntVariable> _playerLevel;
    GameCore::IntReference _aggressiveLevelOn{5};
    Engine::Ref<CreatureAI::CreatureAISystem> _ai;
};

}  // namespace QuestEngine
