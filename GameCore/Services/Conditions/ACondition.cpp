/*
 * Describes the answer as a property backed by the virtual `Value`.
 */
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

void ACondition::Describe(Engine::Type<ACondition>& type) {
    type.Property("Value", &ACondition::Value);
}

}  // namespace GameCore
