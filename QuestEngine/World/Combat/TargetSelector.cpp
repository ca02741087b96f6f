/*
 * Turns enter and exit reports into one held target with found and lost events. An accepted entry
 * goes to the strategy first, and TrySelect then asks the strategy for its choice; an exit counts
 * only for the held target. The entity overloads lead to the same two transform methods.
 */
#include "QuestEngine/World/Combat/TargetSelector.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

namespace {
using EnterTransform = void (TargetSelector::*)(Engine::Transform*);
using EnterEntity = void (TargetSelector::*)(Engine::Entity*);
}  // namespace

// Data may call: OnTargetEnter(transform), OnTargetExit(transform), AddTarget and RemoveTarget (a
// transform or an entity).
void TargetSelector::Describe(Engine::Type<TargetSelector>& type) {
    type.Field("_strategy", &TargetSelector::_strategy)
        .Field("_OnTargetFound", &TargetSelector::_OnTargetFound)
        .Field("_OnTargetLost", &TargetSelector::_OnTargetLost)
        .Field("_target", &TargetSelector::_target)
        .Operation("OnTargetEnter", &TargetSelector::OnTargetEnter)
        .Operation("OnTargetExit", &TargetSelector::OnTargetExit)
        .Operation("AddTarget", static_cast<EnterTransform>(&TargetSelector::AddTarget))
        .Operation("AddTarget", static_cast<EnterEntity>(&TargetSelector::AddTarget))
        .Operation("RemoveTarget", static_cast<EnterTransform>(&TargetSelector::RemoveTarget))
        .Operation("RemoveTarget", static_cast<EnterEntity>(&TargetSelector::RemoveTarget));
}

void TargetSelector::Disabled() {
    // A later exit of the held target still fires the lost event, because the strategy ignores the
    // removal of something it does not hold.
    _strategy->Clear();
}

void TargetSelector::OnTargetEnter(Engine::Transform* target) {
    // A target destroyed while held counts as none, so the next one can come in.
    if (_target) return;
    // Has to come before TrySelect: the nearest-target strategy throws when it is asked with no
    // candidates.
    _strategy->AddTarget(target);
    TrySelect();
}

void TargetSelector::OnTargetExit(Engine::Transform* target) {
    // Without the null test, a null exit while nothing is held would match the empty _target and
    // report a loss.
    if (!target || _target.Get() != target) return;
    _strategy->RemoveTarget(target);
    // While listeners run, Target() still returns the lost one, and any newcomer they report is
    // turned away.
    _OnTargetLost.Invoke(target);
    _target = nullptr;
}

void TargetSelector::AddTarget(Engine::Entity* target) {
    OnTargetEnter(&GameCore::Checked(target).GetTransform());
}

void TargetSelector::RemoveTarget(Engine::Entity* target) {
    OnTargetExit(&GameCore::Checked(target).GetTransform());
}

void TargetSelector::TrySelect() {
    Engine::Transform* chosen = _strategy->Target();
    if (_target.Get() == chosen) return;
    // Set before the event, so that a listener reading Target() gets the new one.
    _target = chosen;
    _OnTargetFound.Invoke(chosen);
}

}  // namespace QuestEngine
