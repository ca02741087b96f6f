/*
 * Registers reset, save, load and the savable flag once, on the root type; the member pointers
 * name virtual methods, so the concrete variable's override runs.
 */
#include "GameCore/Foundation/Variables/ASavableVariable.h"

namespace GameCore {

// Authoring commands, also reachable by wiring.
void ASavableVariable::Describe(Engine::Type<ASavableVariable>& type) {
    type.Operation("ResetDefault", &ASavableVariable::ResetDefault)
        .Operation("SaveValue", &ASavableVariable::SaveValue)
        .Operation("LoadValue", &ASavableVariable::LoadValue)
        .Property("IsSavable", &ASavableVariable::IsSavable);
}

}  // namespace GameCore
