/*
 * Picks a creature's behaviour from the player's level on enabling; the level is not watched, so a
 * later change counts only at the next enabling.
 */
#include "QuestEngine/World/NPC/AgressionByPplayerStats.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

void AgressionByPplayerStats::Describe(Engine::Type<AgressionByPplayerStats>& type) {
    type.Field("_playerLevel", &AgressionByPplayerStats::_playerLevel)
        .Field("_aggressiveLevelOn", &AgressionByPplayerStats::_aggressiveLevelOn);
}

void AgressionByPplayerStats::Woken() {
    _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
}

void AgressionByPplayerStats::Enabled() {
    using CreatureAI::BehaviorType;
    // The comparison is strict: with the threshold at 5, level 5 gives Passive and level 6
    // Aggressive.
    _ai->SetBehaviour(_playerLevel->Value() > _aggressiveLevelOn.Value() ? BehaviorType::Aggressive
                                                                         : BehaviorType::Passive);
}

}  // namespace QuestEngine
