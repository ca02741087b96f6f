/*
 * Enters the combat components and selection strategies in the engine's type registry, each under
 * a fixed text name.
 */
#include "QuestEngine/World/Combat/RegisterCombatTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Combat/AligmentToTarget.h"
#include "QuestEngine/World/Combat/AttackAnimationEvents.h"
#include "QuestEngine/World/Combat/FieldOfView.h"
#include "QuestEngine/World/Combat/MeleeAttack.h"
#include "QuestEngine/World/Combat/OutlineSelectors.h"
#include "QuestEngine/World/Combat/SelectionStrategy.h"
#include "QuestEngine/World/Combat/TargetIcon.h"
#include "QuestEngine/World/Combat/TargetSelector.h"

namespace QuestEngine {

void RegisterCombatTypes() {
    using Engine::Register;
    Register<SelectionStrategy>("QuestEngine.SelectionStrategy");
    // Its Describe names SelectionStrategy as its base, which is registered just above.
    Register<NearTargetSelectionStrategy>("QuestEngine.NearTargetSelectionStrategy");
    Register<TargetSelector>("QuestEngine.TargetSelector");
    Register<MeleeAttack>("QuestEngine.MeleeAttack");
    Register<FieldOfView>("QuestEngine.FieldOfView");
    Register<TargetIcon>("QuestEngine.TargetIcon");
    Register<TargetOutlineSelector>("QuestEngine.TargetOutlineSelector");
    Register<OutlineTargetSelector>("QuestEngine.OutlineTargetSelector");
    // These last three names carry no "QuestEngine." prefix, unlike those above. The names are
    // plain strings: renaming a class leaves its registered name as it was, and changing the
    // string registers it under another name.
    Register<AligmentToTarget>("AligmentToTarget");
    Register<AnimationToAttackProvider>("AnimationToAttackProvider");
    Register<DummyAttacAnimationEvent>("DummyAttacAnimationEvent");
}

}  // namespace QuestEngine
