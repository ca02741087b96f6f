#include "QuestEngine/Quests/Requirements/RegisterRequirementTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Requirements/RequirementViews.h"

namespace QuestEngine {

void RegisterRequirementTypes() {
    using Engine::Register;
    Register<ARequirement>("QuestEngine.ARequirement");
    Register<LevelRequirement>("QuestEngine.LevelRequirement");
    Register<AllyCountRequirement>("QuestEngine.AllyCountRequirement");
    Register<StatRequirement>("QuestEngine.StatRequirement");
    Register<StatRequirmentsByCurrentPercent>("QuestEngine.StatRequirmentsByCurrentPercent");
    Register<LevelRequirementView>("QuestEngine.LevelRequirementView");
    Register<StatRequrimentView>("QuestEngine.StatRequrimentView");
    Register<RequrimenViewTemplateProvider>("QuestEngine.RequrimenViewTemplateProvider");
    Register<RequrimentViewFactory>("QuestEngine.RequrimentViewFactory");
}

}  // namespace QuestEngine
