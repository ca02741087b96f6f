/*
 * Turns entering or leaving an animator state into a call of an operation found by name on the
 * entity's components. StateEnter and StateExit hand their message and value to Send, which goes
 * through the components in order and stops at the first with a fitting operation.
 */
#include "Engine/Animals/AnimalStateMessage.h"

#include <cmath>
#include <typeindex>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Log/Log.h"

namespace Engine {

void AnimalStateMessage::Describe(Type<AnimalStateMessage>& type) {
    type.Base<StateBehaviour>()
        .Field("onEnter", &AnimalStateMessage::_onEnter)
        .Field("enterValue", &AnimalStateMessage::_enterValue)
        .Field("onExit", &AnimalStateMessage::_onExit)
        .Field("exitValue", &AnimalStateMessage::_exitValue)
        .Operation("Send", &AnimalStateMessage::Send);
}

void AnimalStateMessage::StateEnter(Animator&, int) {
    if (!_onEnter.empty()) Send(_onEnter, _enterValue);
}

void AnimalStateMessage::StateExit(Animator&, int) {
    if (!_onExit.empty()) Send(_onExit, _exitValue);
}

void AnimalStateMessage::Send(const std::string& message, float value) {
    float asFloat = value;
    // lround gives no specified result for infinity or NaN, so those become 0. Halves round away
    // from zero: 2.5 is passed as 3.
    int asInt = static_cast<int>(std::lround(std::isfinite(value) ? value : 0.0f));
    bool asBool = value != 0;
    for (const auto& component : GetEntity().Components()) {
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = component->GetType();
        if (!type || !type->fromObject) continue;
        const OperationInfo* chosen = nullptr;
        void* argument = nullptr;
        for (const OperationInfo* op : type->FindOperations(message)) {
            if (!op->invoke || op->parameters.size() > 1) continue;
            if (op->parameters.empty()) {
                // Only a fallback: an overload that takes the value wins wherever it stands in the
                // list.
                if (!chosen) chosen = op;
                continue;
            }
            const std::type_index parameter = op->parameters[0]->type;
            void* typed = parameter == typeid(float)  ? static_cast<void*>(&asFloat)
                          : parameter == typeid(int)  ? static_cast<void*>(&asInt)
                          : parameter == typeid(bool) ? static_cast<void*>(&asBool)
                                                      : nullptr;
            // An overload with another parameter type does not count, so the search can go on to
            // the next component.
            if (!typed) continue;
            chosen = op;
            argument = typed;
            break;
        }
        if (!chosen) continue;
        void* self = type->fromObject(component.get());
        // For an operation without parameters the slot stays null.
        void* arguments[] = {argument};
        Lifecycle::Guard("animator state message " + message, component.get(),
                         [chosen, self, &arguments] { chosen->invoke(self, arguments); });
        return;
    }
    Log::Error("the animator state message '" + message + "' finds no operation of that name", Path());
}

}  // namespace Engine
