/*
 * Describes the stat variable on top of its savable base, offering both pointer overloads of
 * SetValue under one name, each picked by a cast.
 */
#include "QuestEngine/World/Stats/StatTypeVariable.h"

namespace QuestEngine {

void StatTypeVariable::Describe(Engine::Type<StatTypeVariable>& type) {
    using Self = StatTypeVariable;
    type.Base<GameCore::SavableVariable<Engine::Ref<StatType>>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", static_cast<void (Self::*)(Self*)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(StatType*)>(&Self::SetValue));
}

}  // namespace QuestEngine
