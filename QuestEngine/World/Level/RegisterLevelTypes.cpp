/*
 * Enters the experience controller and its slider into the engine's type registry under their
 * class names, prefixed with "QuestEngine.".
 */
#include "QuestEngine/World/Level/RegisterLevelTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Level/ExperienceController.h"
#include "QuestEngine/World/Level/ExperienceSlider.h"

namespace QuestEngine {

void RegisterLevelTypes() {
    using Engine::Register;
    Register<ExperienceController>("QuestEngine.ExperienceController");
    Register<ExperienceSlider>("QuestEngine.ExperienceSlider");
}

}  // namespace QuestEngine
