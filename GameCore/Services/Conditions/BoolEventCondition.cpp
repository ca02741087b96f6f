/*
 * Describes the bool kind: the fields shared through `EventCondition` first, then its own event.
 */
#include "GameCore/Services/Conditions/EventCondition.h"

namespace GameCore {

void BoolEventCondition::Describe(Engine::Type<BoolEventCondition>& type) {
    EventCondition::Describe(type);
    type.Field("_onInvoke", &BoolEventCondition::_onInvoke);
}

}  // namespace GameCore
