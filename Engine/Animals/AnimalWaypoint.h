#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// A point that an AnimalAIControl walks to: it stops within `stopDistance`, waits `waitTime`
/// seconds, and goes on to one of the next waypoints, picked at random.
class AnimalWaypoint : public Component {
public:
    static void Describe(Type<AnimalWaypoint>& type);

    float WaitTime() const { return _waitTime; }
    float StopDistance() const { return _stopDistance; }
    const std::vector<Ref<AnimalWaypoint>>& NextWaypoints() const { return _nextWaypoints; }
    void AddNextWaypoint(AnimalWaypoint* waypoint);
    /// One of the live next waypoints, by the run's random numbers; null when there is none.
    AnimalWaypoint* NextWaypoint() const;

private:
    std::vector<Ref<AnimalWaypoint>> _nextWaypoints;
    float _waitTime = 0;
    float _stopDistance = 1;
};

}  // namespace Engine
