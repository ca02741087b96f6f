#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "QuestEngine/World/Waypoints/Ways/Explorer.h"
#include "QuestEngine/World/Waypoints/Ways/InOutWaypointPair.h"

namespace QuestEngine {

/// A waypoint network: gates among which its explorers walk for ever, each way from the gate
/// nearest the explorer through a random other one. The first explorers, one per gate, start in it;
/// others come and go through crossings. It leaves its handlers on the explorers when it goes.
class InternalWaypoints : public Engine::Component {
public:
    static void Describe(Engine::Type<InternalWaypoints>& type);

    void Woken() override;
    /// Sends the first explorers, as many as there are gates, on their ways.
    void FirstFrame() override;

    void OnExplorerEnter(Explorer* explorer);
    void OnExplorerExit(Explorer* explorer);
    /// A new way for the explorer.
    void OnExplorerCompleteWay(Explorer* explorer);
    /// From the last gate to the next of the shuffle bag, which becomes the last.
    std::vector<glm::vec3> GetWay();
    /// Into the start gate and out of it, then back through the end gate from its far side.
    static std::vector<glm::vec3> GetWayByStartEnd(const InOutWaypointPair& start,
                                                   const InOutWaypointPair& end);

    // Authoring.
    /// Puts each explorer at the in point of its gate, on the mesh when it is near.
    void SetExplorers();
    /// The gates become the active ones on this entity and beneath it.
    void ValidatePairs();
    /// Gives each explorer's creature a display name made of its entity name.
    void RenemaCreature();
    void PasteHealthBar() {}

private:
    void GiveWay(Explorer& explorer);

    Engine::Ref<InOutWaypointPair> _lastPair;
    std::vector<Engine::Ref<InOutWaypointPair>> _pairs;
    /// Over the gates as they were when it woke.
    std::optional<GameCore::RandomStack<Engine::Ref<InOutWaypointPair>>> _randomStackpairs;
    std::vector<Engine::Ref<Explorer>> _explorers;
};

}  // namespace QuestEngine
