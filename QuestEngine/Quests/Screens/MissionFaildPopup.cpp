/*
 * Logs the failed task it receives and shows that task's failure reason, passed through
 * ScreenText, on a label.
 */
#include "QuestEngine/Quests/Screens/MissionFaildPopup.h"

#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "QuestEngine/Quests/Screens/ScreenText.h"

namespace QuestEngine {

// Data may call: OnTaskfailed(task).
void MissionFaildPopup::Describe(Engine::Type<MissionFaildPopup>& type) {
    type.Field("_reasonFailed", &MissionFaildPopup::_reasonFailed)
        .Operation("OnTaskfailed", &MissionFaildPopup::OnTaskfailed);
}

void MissionFaildPopup::OnTaskfailed(ITask* task) {
    Engine::Log::Info(Engine::Format("MissionFaildPopup.OnTaskfailed : {0}", PayloadText(task)), Path());
    // Without a task or a label the shown text stays as it was.
    if (task && _reasonFailed) _reasonFailed->SetText(ScreenText(task->FailReason()));
}

}  // namespace QuestEngine
