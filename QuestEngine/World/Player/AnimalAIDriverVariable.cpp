/*
 * Keeps a settable reference to an AI control and opens both SetValue overloads and SetTarget to
 * wiring by name.
 */
#include "QuestEngine/World/Player/AnimalAIDriverVariable.h"

namespace QuestEngine {

void AnimalAIDriverVariable::Describe(Engine::Type<AnimalAIDriverVariable>& type) {
    using Self = AnimalAIDriverVariable;
    // SetValue is overloaded, so the casts pick which one each entry stands for.
    type.Base<GameCore::SavableVariable<Engine::Ref<Engine::AnimalAIControl>>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", static_cast<void (Self::*)(Self*)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(Engine::AnimalAIControl*)>(&Self::SetValue))
        .Operation("SetTarget", &Self::SetTarget);
}

void AnimalAIDriverVariable::SetValue(AnimalAIDriverVariable* other) {
    SetValue(GameCore::Checked(other).Value());
}

void AnimalAIDriverVariable::SetTarget(Engine::Transform* target) {
    // The target is not kept here: a control set later does not receive it.
    GameCore::Checked(Value().Get()).SetTarget(target);
}

}  // namespace QuestEngine
