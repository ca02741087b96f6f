/*
 * Passes frame and physics steps to a list of creatures, decides by faction whether a target may
 * be attacked, and gives targets that are no creatures health to lose. The list is replaced when
 * it changes and each pass walks its own copy, so creatures may join or leave during a pass. The
 * faction checker keeps its last answer, so the order of questions matters for targets without a
 * CreatureAISystem.
 */
#include "QuestEngine/World/Creatures/CreatureAISets.h"

#include <algorithm>

#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Services/Dispatchers/TickList.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"

namespace CreatureAI {

Engine::Ref<CreatureAIUpdateManager> CreatureAIUpdateManager::_instance;

void CreatureAIUpdateManager::Describe(Engine::Type<CreatureAIUpdateManager>& type) {
    type.Operation("AddAI", &CreatureAIUpdateManager::AddAI)
        .Operation("RemoveAI", &CreatureAIUpdateManager::RemoveAI);
}

CreatureAIUpdateManager* CreatureAIUpdateManager::Instance() {
    // Nothing found is not remembered: the scene is searched again at each call until there is
    // one.
    if (!_instance) _instance = GameCore::FindInScene<CreatureAIUpdateManager>();
    return _instance.Get();
}

void CreatureAIUpdateManager::AddAI(CreatureAISystem* ai) {
    // A creature listed twice would get two steps a frame.
    if (!ai || std::find(_ais.begin(), _ais.end(), Engine::Ref<CreatureAISystem>(ai)) != _ais.end()) return;
    // A new list each time, so that a pass under way keeps the one it began with.
    std::vector<Engine::Ref<CreatureAISystem>> grown(_ais);
    grown.emplace_back(ai);
    _ais = std::move(grown);
}

void CreatureAIUpdateManager::RemoveAI(CreatureAISystem* ai) {
    const Engine::Ref<CreatureAISystem> removed(ai);
    if (std::find(_ais.begin(), _ais.end(), removed) == _ais.end()) return;
    std::vector<Engine::Ref<CreatureAISystem>> shrunk;
    std::copy_if(_ais.begin(), _ais.end(), std::back_inserter(shrunk),
                 [&](const auto& held) { return held != removed; });
    _ais = std::move(shrunk);
}

void CreatureAIUpdateManager::EveryFrame() {
    const auto ais = _ais;
    for (const auto& ai : ais) {
        // A creature removed during the pass still gets this step, and one added waits for the
        // next; the check skips those that are gone.
        if (ai) ai->OnTick();
    }
}

void CreatureAIUpdateManager::PhysicsStep() {
    const auto ais = _ais;
    for (const auto& ai : ais) {
        if (ai && ai->Detection()) ai->Detection()->OnFixedTick();
    }
}

void CreatureAIFationChecker::Describe(Engine::Type<CreatureAIFationChecker>& type) {
    type.Field("_friendsFactions", &CreatureAIFationChecker::_friendsFactions)
        .Field("_value", &CreatureAIFationChecker::_value)
        .Operation("CanAttack", &CreatureAIFationChecker::CanAttack);
}

bool CreatureAIFationChecker::CanAttack(Engine::Entity* target) {
    const auto* creature = target ? target->GetComponent<CreatureAISystem>() : nullptr;
    if (!creature) return _value;
    const int faction = creature->FactionNumber();
    // Without a set, every creature may be attacked. With friendly factions 2 and 5, a creature of
    // 5 gives false and one of 3 gives true, and that answer is kept for the next target that is
    // no creature.
    _value = !_friendsFactions || !_friendsFactions->Exists([faction](GameCore::IntVariable* friendly) {
        return friendly && friendly->Value() == faction;
    });
    return _value;
}

void CreatureAINonAIDamage::Describe(Engine::Type<CreatureAINonAIDamage>& type) {
    type.Field("Health", &CreatureAINonAIDamage::_health)
        .Operation("GetDamage", &CreatureAINonAIDamage::GetDamage);
}

void CreatureAINonAIDamage::GetDamage(QuestEngine::DamageSystem::DamageValues* damageTaken) {
    if (!damageTaken) return;
    // From 100, hits of 60 and 50 leave 40 and then -10, and the second one kills.
    _health -= damageTaken->Amount();
    if (_health > 0) return;
    Engine::Log::Info("The Non-AI Target has died.", Path());
    // Layer and tag change before the damager searches again, because its detector then reports
    // whatever stands within the radius, this target included.
    GetEntity().SetLayer(0);
    GetEntity().SetTag("Untagged");
    // A hit by a creature sends it looking for someone else; other hits have no one to send.
    Engine::Entity* damager = damageTaken->Damager();
    auto* detection = damager ? damager->GetComponent<CreatureAIDetection>() : nullptr;
    if (detection) detection->SearchForNewTarget();
}

}  // namespace CreatureAI
