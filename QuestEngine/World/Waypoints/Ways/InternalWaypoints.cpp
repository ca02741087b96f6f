/*
 * Keeps explorers walking by answering the end of each way with another. An explorer raises its
 * callback, OnExplorerCompleteWay passes it to GiveWay, and GiveWay builds a way from the gate
 * nearest the explorer to a random other one. The handler added in FirstFrame or OnExplorerEnter
 * keeps this loop running until OnExplorerExit removes it. GetWay works apart from the loop: it
 * deals gates from the bag filled in Woken and remembers the last in _lastPair, and GiveWay uses
 * neither. The authoring operations prepare the gate list, the starting places and the creatures'
 * names.
 */
#include "QuestEngine/World/Waypoints/Ways/InternalWaypoints.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

// Data may call: OnExplorerEnter(explorer), OnExplorerExit(explorer), OnExplorerCompleteWay(explorer),
// and the authoring operations SetExplorers, ValidatePairs, RenemaCreature, PasteHealthBar.
void InternalWaypoints::Describe(Engine::Type<InternalWaypoints>& type) {
    using Self = InternalWaypoints;
    type.Field("_lastPair", &Self::_lastPair)
        .Field("_pairs", &Self::_pairs)
        .Field("_explorers", &Self::_explorers)
        .Operation("OnExplorerEnter", &Self::OnExplorerEnter)
        .Operation("OnExplorerExit", &Self::OnExplorerExit)
        .Operation("OnExplorerCompleteWay", &Self::OnExplorerCompleteWay)
        .Operation("SetExplorers", &Self::SetExplorers)
        .Operation("ValidatePairs", &Self::ValidatePairs)
        .Operation("RenemaCreature", &Self::RenemaCreature)
        .Operation("PasteHealthBar", &Self::PasteHealthBar);
}

void InternalWaypoints::Woken() {
    // The bag gets a copy, so dealing from it leaves the order of _pairs alone; FirstFrame and
    // SetExplorers match gates and explorers by index.
    _randomStackpairs.emplace(std::vector<Engine::Ref<InOutWaypointPair>>(_pairs));
}

void InternalWaypoints::FirstFrame() {
    // The shorter list sets the limit: with 3 gates and 5 explorers, the first 3 get a handler and
    // a way here and the other 2 get neither.
    for (size_t i = 0; i < _pairs.size() && i < _explorers.size(); ++i) {
        _explorers[i]->OnWaypointsWayComplete().Add(this, &InternalWaypoints::OnExplorerCompleteWay);
        GiveWay(*_explorers[i]);
    }
}

void InternalWaypoints::OnExplorerEnter(Explorer* explorer) {
    _explorers.emplace_back(explorer);
    explorer->OnWaypointsWayComplete().Add(this, &InternalWaypoints::OnExplorerCompleteWay);
    GiveWay(*explorer);
}

void InternalWaypoints::OnExplorerExit(Explorer* explorer) {
    explorer->OnWaypointsWayComplete().Remove(this, &InternalWaypoints::OnExplorerCompleteWay);
    // An explorer that is not listed still loses the handler above; the check is needed because
    // erasing the end iterator is undefined.
    auto listed = std::find(_explorers.begin(), _explorers.end(), Engine::Ref<Explorer>(explorer));
    if (listed != _explorers.end()) _explorers.erase(listed);
}

void InternalWaypoints::OnExplorerCompleteWay(Explorer* explorer) {
    GiveWay(*explorer);
}

// Successive ways join up: if the last gate is A and the bag deals B, then C, the calls return A
// to B, then B to C. _lastPair has to be set in data before the first call, which reads it.
std::vector<glm::vec3> InternalWaypoints::GetWay() {
    const Engine::Ref<InOutWaypointPair> next = _randomStackpairs.value().Get();
    std::vector<glm::vec3> way = GetWayByStartEnd(*_lastPair, *next);
    _lastPair = next;
    return way;
}

std::vector<glm::vec3> InternalWaypoints::GetWayByStartEnd(const InOutWaypointPair& start,
                                                           const InOutWaypointPair& end) {
    // The end gate's two points come in reverse order. With the start gate's in and out points at
    // 0 and 1 along a line and the end gate's at 10 and 11, the walk goes 0, 1, 11, 10.
    return {start.InPoint(), start.OutPoint(), end.OutPoint(), end.InPoint()};
}

void InternalWaypoints::GiveWay(Explorer& explorer) {
    std::vector<Engine::Ref<Engine::Transform>> gates;
    for (const Engine::Ref<InOutWaypointPair>& pair : _pairs)
        gates.emplace_back(&pair->GetTransform());
    // Nearness is judged by the gates' own transforms, not their in points. The search yields a
    // transform, so the loop below finds the gate it belongs to by comparing addresses.
    const Engine::Transform* nearest =
        GameCore::EngineExtensions::FindNearWith(gates, explorer.GetTransform());
    InOutWaypointPair* start = nullptr;
    for (const Engine::Ref<InOutWaypointPair>& pair : _pairs) {
        if (&pair->GetTransform() == nearest) {
            start = pair.Get();
            break;
        }
    }
    std::vector<InOutWaypointPair*> others;
    for (const Engine::Ref<InOutWaypointPair>& pair : _pairs) {
        if (pair.Get() != start) others.push_back(pair.Get());
    }
    // Leaving the start out of the draw keeps a way from ending at the gate it began at. No gates
    // leave start null and a single gate leaves others empty; both stop here, before a draw from
    // an empty list.
    if (!start || others.empty()) throw std::runtime_error(GetEntity().Path() + " needs at least two gates");
    const InOutWaypointPair& end = *GameCore::SimpleExtentions::GetRandom(others);
    // Each call makes a new list, because the creature turns the very list it is given; explorers
    // sharing one would turn each other's way.
    explorer.SetWaypoints(std::make_shared<std::vector<glm::vec3>>(GetWayByStartEnd(*start, end)));
}

void InternalWaypoints::SetExplorers() {
    for (size_t i = 0; i < _pairs.size() && i < _explorers.size(); ++i) {
        Engine::Transform& explorer = _explorers[i]->GetTransform();
        explorer.SetPosition(_pairs[i]->InPoint());
        // The sample is taken round the in point just set. If no mesh lies within 2 of it, the
        // explorer stays at the in point itself.
        if (auto hit = Engine::NavMesh::SamplePosition(explorer.Position(), 2, Engine::NavMesh::AllAreas))
            explorer.SetPosition(hit->position);
    }
}

void InternalWaypoints::ValidatePairs() {
    std::vector<InOutWaypointPair*> found;
    GetEntity().GetComponentsInChildren(found);
    // The old list is replaced, so gates no longer beneath this entity drop out of it, and the
    // order becomes that of the search, which decides the gate each explorer starts at.
    _pairs.assign(found.begin(), found.end());
}

void InternalWaypoints::RenemaCreature() {
    std::vector<std::string> names;
    for (const Engine::Ref<Explorer>& explorer : _explorers)
        names.push_back(explorer->Name());
    GameCore::DebugStringExtensions::Log(&names, true);
    using GameCore::StringExtensions::ReplaceByRegex;
    for (const Engine::Ref<Explorer>& explorer : _explorers) {
        std::string name = explorer->Name();
        // Character_WildBoar_Brown_02 loses the listed words and underscores to become WildBoar02,
        // then its digits, and last gets a space before each inner capital: Wild Boar. The spaces
        // come last, since words removed after them would leave stray ones behind.
        for (const char* word : {"Character", "Black", "White", "Brown", "_"})
            name = ReplaceByRegex(name, word, "");
        name = ReplaceByRegex(name, "[\\d]*", "");
        name = ReplaceByRegex(name, "(\\B[A-Z])", " $1");
        auto* ai = explorer->GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
        // The throw ends the loop, so explorers earlier in the list have already been given their
        // names.
        if (!ai) throw std::runtime_error(explorer->GetEntity().Path() + " has no creature AI to name");
        ai->SetDisplayName(name);
        Engine::Log::Info(name, explorer->GetEntity().Path());
    }
}

}  // namespace QuestEngine
