/*
 * Moves herd members between ship and coast by parenting them to pivots. Load and Unload both
 * place members through Seat and share _loaded, which Load fills with the AIs it switched off and
 * Unload empties. The coast pivots can be replaced through SetCoastPivotsHolder, which has to
 * happen before Unload to have an effect on that landing.
 */
#include "QuestEngine/World/Boats/FamallyPivotsManager.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

void FamallyPivotsManager::Describe(Engine::Type<FamallyPivotsManager>& type) {
    type.Field("_tamed", &FamallyPivotsManager::_tamed)
        .Field("_shipPivots", &FamallyPivotsManager::_shipPivots)
        .Field("_coastPivots", &FamallyPivotsManager::_coastPivots)
        .Operation("CoastPivotsHolder", &FamallyPivotsManager::SetCoastPivotsHolder)
        .Operation("Load", &FamallyPivotsManager::Load)
        .Operation("Unload", &FamallyPivotsManager::Unload);
}

void FamallyPivotsManager::Load() {
    // The shorter list decides: with 5 ship pivots and 3 tamed members, 3 are seated and 2 pivots
    // stay empty.
    const int count = std::min(static_cast<int>(_shipPivots.size()), _tamed->Count());
    for (int i = 0; i < count; ++i) {
        Engine::Transform& member = Seat(i, *_shipPivots[i]);
        Engine::Ref<CreatureAI::CreatureAISystem> ai(
            member.GetEntity().GetComponent<CreatureAI::CreatureAISystem>());
        ai->DisableAI();
        // When _loaded starts empty, entry i belongs to the member on ship pivot i.
        _loaded.push_back(ai);
    }
}

// No more go ashore than boarded: spare coast pivots stay empty, and members beyond those who
// boarded stay where they are.
void FamallyPivotsManager::Unload() {
    const int count =
        std::min({static_cast<int>(_coastPivots.size()), _tamed->Count(), static_cast<int>(_loaded.size())});
    for (int i = 0; i < count; ++i) {
        Engine::Transform& member = Seat(i, *_coastPivots[i]);
        _loaded[i]->EnableAI();
        // Ashore the pivot only places the member, whereas Load leaves it a child of the ship's
        // pivot.
        member.GetEntity().SetParent(nullptr);
    }
    _loaded.clear();
}

void FamallyPivotsManager::SetCoastPivotsHolder(Engine::Transform* holder) {
    _coastPivots.clear();
    for (Engine::Transform* pivot : GameCore::Tools::GetAllChilds(*Engine::Ref<Engine::Transform>(holder)))
        _coastPivots.emplace_back(pivot);
}

Engine::Transform& FamallyPivotsManager::Seat(int i, Engine::Transform& pivot) {
    Engine::Transform& member = *Engine::Ref<Engine::Transform>((*_tamed)[i]);
    // Parenting comes first because the local pose set next is relative to the new parent.
    member.GetEntity().SetParent(&pivot.GetEntity());
    member.SetLocalPosition(glm::vec3(0));
    member.SetLocalRotation(Engine::QuaternionIdentity());
    return member;
}

}  // namespace QuestEngine
