/*
 * Carries an explorer across the border between a network and the world. When there is a network,
 * OnEneter flips the explorer's in-world flag and then either hands it to the network, which gives
 * it a way, or has the network let go of it. An explorer that ends up outside goes through
 * SendIntoWorld, which draws a holder, gathers its points and starts the walk at the nearer end.
 * The holder is remembered on the explorer itself, so every crossing it meets can avoid that way.
 */
#include "QuestEngine/World/Waypoints/Ways/Crossway.h"

#include <algorithm>

#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "QuestEngine/World/Waypoints/Ways/WayEnds.h"

namespace QuestEngine {

// Data may call: OnEneter(entity), ValidateName; the properties InternalWaypoints and WorldWays.
void Crossway::Describe(Engine::Type<Crossway>& type) {
    type.Field("_internalWaypoints", &Crossway::_internalWaypoints)
        .Field("_worldWays", &Crossway::_worldWays)
        .Operation("OnEneter", &Crossway::OnEneter)
        .Operation("ValidateName", &Crossway::ValidateName)
        .Property("InternalWaypoints", &Crossway::GetInternalWaypoints, &Crossway::SetInternalWaypoints)
        .Property("WorldWays", &Crossway::WorldWays);
}

void Crossway::OnEneter(Engine::Entity* entity) {
    Explorer* explorer = entity ? entity->GetComponent<Explorer>() : nullptr;
    if (!explorer) return;
    InternalWaypoints* network = _internalWaypoints.Get();
    if (network) {
        // Flipped before it is read, so from here on the flag names the side the explorer is going
        // to: false on arrival becomes true and leads out into the world.
        explorer->SetInWorld(!explorer->InWorld());
        if (!explorer->InWorld()) {
            network->OnExplorerEnter(explorer);
            return;
        }
        // This takes the network's handler off; left on, the end of the world way would make the
        // network give the explorer a way between gates again.
        network->OnExplorerExit(explorer);
    }
    SendIntoWorld(*explorer);
}

void Crossway::SendIntoWorld(Explorer& explorer) {
    // A copy, so that the erase below leaves _worldWays whole. With ways A, B and C and B as the
    // last, the draw is between A and C; a single way is kept even if it was the last.
    std::vector<Engine::Ref<Engine::Transform>> candidates = _worldWays;
    if (candidates.size() > 1) {
        auto last = std::find(candidates.begin(), candidates.end(),
                              Engine::Ref<Engine::Transform>(explorer.LastWorldWayHolder()));
        if (last != candidates.end()) candidates.erase(last);
    }
    Engine::Transform& holder = *GameCore::SimpleExtentions::GetRandom(candidates);
    std::vector<Engine::Transform*> points = GameCore::Tools::GetAllChilds(holder);
    // The points are a list of this call's own, so turning them round affects this explorer alone.
    // A holder without points throws here, before it is recorded as the last way.
    StartAtNearerEnd(points, explorer.GetTransform().Position(), holder.GetEntity().Path());
    explorer.SetLastWorldWayHolder(&holder);
    explorer.SetWaypoints(points);
}

void Crossway::ValidateName() {
    std::string name = "Crossway";
    if (_internalWaypoints) name += "_" + _internalWaypoints->Name();
    for (const Engine::Ref<Engine::Transform>& holder : _worldWays)
        name += Engine::Format("_{0}", holder->GetEntity().InstanceId());
    SetName(std::move(name));
}

}  // namespace QuestEngine
