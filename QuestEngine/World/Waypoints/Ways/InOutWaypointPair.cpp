/*
 * Places the two points of a gate on its forward axis, half of _distanceBetween to either side of
 * its position, so turning or moving the entity carries both along.
 */
#include "QuestEngine/World/Waypoints/Ways/InOutWaypointPair.h"

#include "Engine/Core/Transform.h"

namespace QuestEngine {

void InOutWaypointPair::Describe(Engine::Type<InOutWaypointPair>& type) {
    using Self = InOutWaypointPair;
    type.Field("_inColor", &Self::_inColor)
        .Field("_outColor", &Self::_outColor)
        .Field("_lineColor", &Self::_lineColor)
        .Field("_centerColor", &Self::_centerColor)
        .Field("_distanceBetween", &Self::_distanceBetween)
        .Field("_pointRadius", &Self::_pointRadius);
}

// A gate at the origin facing (0, 0, 1) with the default distance of 1 has its in point at (0, 0,
// -0.5) and its out point at (0, 0, 0.5).
glm::vec3 InOutWaypointPair::InPoint() const {
    return GetTransform().Position() - GetTransform().Forward() * DistanceToCenter();
}

glm::vec3 InOutWaypointPair::OutPoint() const {
    return GetTransform().Position() + GetTransform().Forward() * DistanceToCenter();
}

}  // namespace QuestEngine
