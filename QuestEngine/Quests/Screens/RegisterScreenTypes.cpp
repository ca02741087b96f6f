/*
 * Enters the mission screens' component types in the engine's type register, each under a literal
 * "QuestEngine." name.
 */
#include "QuestEngine/Quests/Screens/RegisterScreenTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Screens/FirewortParticleSystem.h"
#include "QuestEngine/Quests/Screens/LevelCompletePopup.h"
#include "QuestEngine/Quests/Screens/MissionFaildPopup.h"
#include "QuestEngine/Quests/Screens/MissionPopup.h"
#include "QuestEngine/Quests/Screens/TaskProgressViews.h"

namespace QuestEngine {

void RegisterScreenTypes() {
    using Engine::Register;
    // The name is a string separate from the C++ type, so renaming a class leaves its registered
    // name as it was. ARunningTaskView has no entry here; TaskViewProgressor and MissionMiniBox
    // describe its fields as their own.
    Register<TaskView>("QuestEngine.TaskView");
    Register<MissionPopup>("QuestEngine.MissionPopup");
    Register<TaskViewProgressor>("QuestEngine.TaskViewProgressor");
    Register<MissionMiniBox>("QuestEngine.MissionMiniBox");
    Register<MissionMiniBoxTweenAimation>("QuestEngine.MissionMiniBoxTweenAimation");
    Register<MissionFaildPopup>("QuestEngine.MissionFaildPopup");
    Register<LevelCompletePopup>("QuestEngine.LevelCompletePopup");
    Register<FirewortParticleSystem>("QuestEngine.FirewortParticleSystem");
}

}  // namespace QuestEngine
