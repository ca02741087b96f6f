/*
 * Binds the requirement, view and factory types to the names data files use for them. The strings
 * are written out apart from the C++ names, so renaming a class leaves its registered name
 * unchanged.
 */
#include "QuestEngine/Quests/Requirements/RegisterRequirementTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Requirements/RequirementViews.h"

namespace QuestEngine {

void RegisterRequirementTypes() {
    using Engine::Register;
    Register<ARequirement>("QuestEngine.ARequirement");
    Register<LevelRequirement>("QuestEngine.LevelRequirement");
    Register<AllyCountRequirement>("QuestEngine.AllyCountRequirement");
    Register<LevelRequirementView>("QuestEngine.LevelRequirementView");
    Register<RequrimenViewTemplateProvider>("QuestEngine.RequrimenViewTemplateProvider");
    Register<RequrimentViewFactory>("QuestEngine.RequrimentViewFactory");
}

}  // namespace QuestEngine
