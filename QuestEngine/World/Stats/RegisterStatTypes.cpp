/*
 * Registers the stat type, the variable that holds one, the components that show, drain, test or
 * follow a stat, and the stat events. Each call ties a C++ class to the text name it is registered
 * under.
 */
#include "QuestEngine/World/Stats/RegisterStatTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Stats/AnimalEnergyStatUpgadeSpeed.h"
#include "QuestEngine/World/Stats/OnStatValueChnaged.h"
#include "QuestEngine/World/Stats/StatConsumer.h"
#include "QuestEngine/World/Stats/StatIsLessThenPercent.h"
#include "QuestEngine/World/Stats/StatSlider.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "QuestEngine/World/Stats/StatTypeVariable.h"

namespace QuestEngine {

void RegisterStatTypes() {
    using Engine::Register;
    // The compiler does not compare the text with the class, so a slip in it still builds and
    // registers the type under another name. The unusual spellings further down repeat those of
    // the classes.
    Register<StatType>("QuestEngine.StatType");
    // The generic base is not written in data; it is named after its value type.
    Register<GameCore::SavableVariable<Engine::Ref<StatType>>>("QuestEngine.SavableVariable<StatType>");
    Register<StatTypeVariable>("QuestEngine.StatTypeVariable");
    Register<StatSlider>("QuestEngine.StatSlider");
    Register<StatConsumer>("QuestEngine.StatConsumer");
    Register<StatIsLessThenPercent>("QuestEngine.StatIsLessThenPercent");
    Register<OnStatValueChnaged>("QuestEngine.OnStatValueChnaged");
    Register<AnimalEnergyStatUpgadeSpeed>("QuestEngine.AnimalEnergyStatUpgadeSpeed");
    Register<GameEventStatType>("QuestEngine.GameEventStatType");
    Register<GameEventListenerStatType>("QuestEngine.GameEventListenerStatType");
}

}  // namespace QuestEngine
