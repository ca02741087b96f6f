#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Chains the animal waypoints of its entity's waypoint group, each to the next, and starts the
/// animal beside it on the first.
class AnimalWaypointAutoSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimalWaypointAutoSetter>& type);

    /// Links are appended: running it twice links every point twice.
    void SetWaypoints();
};

}  // namespace QuestEngine
