/*
 * Binds the tutorial's classes and step events to the names that data files use for them.
 */
#include "QuestEngine/Quests/Tutorial/RegisterTutorialTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Tutorial/Step.h"
#include "QuestEngine/Quests/Tutorial/TutorialButton.h"
#include "QuestEngine/Quests/Tutorial/TutorialController.h"
#include "QuestEngine/Quests/Tutorial/TutorialEvents.h"

namespace QuestEngine {

void RegisterTutorialTypes() {
    using Engine::Register;
    Register<Step>("QuestEngine.Step");
    Register<TutorialButton>("QuestEngine.TutorialButton");
    Register<TutorialController>("QuestEngine.TutorialController");
    // The event types are template aliases from TutorialEvents.h, so the step payload gets entries
    // apart from the task events' ones.
    Register<GameEventStep>("QuestEngine.GameEventStep");
    Register<GameEventListenerStep>("QuestEngine.GameEventListenerStep");
}

}  // namespace QuestEngine
