/*
 * Puts a creature that enters a trigger on the points of a waypoint group. The trigger picks a
 * holder, and GiveGroup finds the group on it, turns the group's list to the creature's nearer end
 * and passes the points to its AI. The two triggers differ only in the pick: one draws afresh at
 * each entry, the other deals from a bag that Woken must have filled, since reading the empty
 * optional throws.
 */
#include "QuestEngine/World/Waypoints/Ways/WaypointTriggers.h"

#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"
#include "QuestEngine/World/Waypoints/Ways/WayEnds.h"

namespace QuestEngine {
namespace {

void GiveGroup(CreatureAI::CreatureAISystem& ai, Engine::Transform& holder) {
    auto* group = holder.GetEntity().GetComponent<WaypointsSystemTool::WaypointsGroup>();
    if (!group) throw std::runtime_error(holder.GetEntity().Path() + " carries no waypoints group");
    std::vector<Engine::Ref<Engine::Transform>>& points = group->Waypoints();
    StartAtNearerEnd(points, ai.GetTransform().Position(), holder.GetEntity().Path());
    // The AI is given a separate list, so when a later walker turns the group round, the list made
    // for this creature keeps its order.
    std::vector<Engine::Transform*> way;
    for (const Engine::Ref<Engine::Transform>& point : points)
        way.push_back(&*point);
    ai.SetWaypoints(way);
}

}  // namespace

// Data may call: OnEnter(entity) on both triggers.
void WaypointTrigger::Describe(Engine::Type<WaypointTrigger>& type) {
    type.Field("_ways", &WaypointTrigger::_ways).Operation("OnEnter", &WaypointTrigger::OnEnter);
}

void WaypointTrigger::OnEnter(Engine::Entity* entity) {
    auto* ai = entity ? entity->GetComponent<CreatureAI::CreatureAISystem>() : nullptr;
    if (!ai) return;
    // Each draw is independent, so two creatures in a row may get the same group.
    GiveGroup(*ai, *GameCore::SimpleExtentions::GetRandom(_ways));
}

void InternalWaypointTrigger::Describe(Engine::Type<InternalWaypointTrigger>& type) {
    type.Field("_ways", &InternalWaypointTrigger::_ways)
        .Operation("OnEnter", &InternalWaypointTrigger::OnEnter);
}

void InternalWaypointTrigger::Woken() {
    _randWays.emplace(std::vector<Engine::Ref<Engine::Transform>>(_ways));
}

void InternalWaypointTrigger::OnEnter(Engine::Entity* entity) {
    auto* ai = entity ? entity->GetComponent<CreatureAI::CreatureAISystem>() : nullptr;
    // This check comes before the deal, so an entity without a creature AI uses up no group from
    // the bag.
    if (!ai) return;
    GiveGroup(*ai, *_randWays.value().Get());
}

}  // namespace QuestEngine
