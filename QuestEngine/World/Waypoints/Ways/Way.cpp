/*
 * Binds the two fields of a way to data under their member names.
 */
#include "QuestEngine/World/Waypoints/Ways/Way.h"

namespace QuestEngine {

void Way::Describe(Engine::Type<Way>& type) {
    type.Field("showPath", &Way::showPath).Field("_waypoints", &Way::_waypoints);
}

}  // namespace QuestEngine
