/*
 * Keeps a list of candidate transforms and leaves the choice among them to a subclass. Adding also
 * sweeps out dead references, while removal and lookup compare against a reference made from the
 * given pointer. The choice nearest the player needs a live candidate, so a caller adds one before
 * asking for Target.
 */
#include "QuestEngine/World/Combat/SelectionStrategy.h"

#include <algorithm>
#include <stdexcept>

#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace QuestEngine {

// Data may call: AddTarget(transform), RemoveTarget(transform), Contains(transform), Clear(); read
// the property Target.
void SelectionStrategy::Describe(Engine::Type<SelectionStrategy>& type) {
    type.Operation("AddTarget", &SelectionStrategy::AddTarget)
        .Operation("RemoveTarget", &SelectionStrategy::RemoveTarget)
        .Operation("Contains", &SelectionStrategy::Contains)
        .Operation("Clear", &SelectionStrategy::Clear)
        .Property("Target", &SelectionStrategy::Target);
}

void SelectionStrategy::AddTarget(Engine::Transform* target) {
    std::erase_if(_targets, [](const Engine::Ref<Engine::Transform>& held) { return !held; });
    _targets.emplace_back(target);
}

void SelectionStrategy::RemoveTarget(Engine::Transform* target) {
    auto found = std::find(_targets.begin(), _targets.end(), Engine::Ref<Engine::Transform>(target));
    // Removing a transform that is not held does nothing; TargetSelector counts on this after a
    // Clear.
    if (found != _targets.end()) _targets.erase(found);
}

bool SelectionStrategy::Contains(Engine::Transform* target) const {
    return std::find(_targets.begin(), _targets.end(), Engine::Ref<Engine::Transform>(target)) !=
           _targets.end();
}

void NearTargetSelectionStrategy::Describe(Engine::Type<NearTargetSelectionStrategy>& type) {
    type.Base<SelectionStrategy>().Field("_player", &NearTargetSelectionStrategy::_player);
}

Engine::Transform* NearTargetSelectionStrategy::Target() {
    // The player variable must already hold a transform, since its value is dereferenced before
    // the search begins. With candidates 3 and 7 units away, the one at 3 is returned.
    Engine::Transform* nearest = GameCore::EngineExtensions::FindNearWith(_targets, *_player->Value());
    if (!nearest) throw std::logic_error("a nearest target is asked for among none");
    return nearest;
}

}  // namespace QuestEngine
