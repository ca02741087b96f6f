/*
 * Fills the mission offer from an IMission and reports the player's acceptance. ShowMission
 * remembers the mission, rebuilds the reward and requirement rows, shows the first task and then
 * has the mission prepare it; Yes later sends the remembered mission to the confirm event. Rows
 * are copies of template entities placed under a parent, so old ones are destroyed before new ones
 * are added.
 */
#include "QuestEngine/Quests/Screens/MissionPopup.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/TransformExtensions.h"
#include "QuestEngine/Quests/Requirements/IRequirement.h"
#include "QuestEngine/Quests/Rewards/RewardViews.h"
#include "QuestEngine/Quests/Screens/ScreenText.h"

namespace QuestEngine {

// Data may call: TaskView.Init(task); MissionPopup.ShowMission(mission), Yes, OnClose.
void TaskView::Describe(Engine::Type<TaskView>& type) {
    type.Field("_icon", &TaskView::_icon)
        .Field("_description", &TaskView::_description)
        .Field("_progress", &TaskView::_progress)
        .Operation("Init", &TaskView::Init);
}

void TaskView::Init(ITask* task) {
    if (!task) return;
    if (_icon) _icon->SetSprite(task->Icon());
    if (_description) _description->SetText(ScreenText(task->Description()));
    if (_progress) {
        // Holding the shared pointer keeps the progress alive while its text is read; a task
        // without progress clears the label, so no text of an earlier task remains.
        const std::shared_ptr<IProgress> progress = task->Progress();
        _progress->SetText(progress ? progress->Text() : std::string());
    }
}

void MissionPopup::Describe(Engine::Type<MissionPopup>& type) {
    type.Field("_fullDescriptionTask", &MissionPopup::_fullDescriptionTask)
        .Field("_requrimentViewParent", &MissionPopup::_requrimentViewParent)
        .Field("_requrimentViewFactory", &MissionPopup::_requrimentViewFactory)
        .Field("_rewardParent", &MissionPopup::_rewardParent)
        .Field("_rewardViewTemplate", &MissionPopup::_rewardViewTemplate)
        .Field("_taskView", &MissionPopup::_taskView)
        .Field("_onConfirmeMission", &MissionPopup::_onConfirmeMission)
        .Operation("ShowMission", &MissionPopup::ShowMission)
        .Operation("Yes", &MissionPopup::Yes)
        .Operation("OnClose", &MissionPopup::OnClose);
}

void MissionPopup::ShowMission(IMission* mission) {
    if (!mission) return;
    _mission = mission;
    if (_fullDescriptionTask) _fullDescriptionTask->SetText(ScreenText(mission->Description()));
    // Clears the rows even if OnClose was not called for the previous offer.
    if (_rewardParent) GameCore::TransformExtensions::DestroyAllChilds(*_rewardParent);
    ShowRequirements(*mission);

    if (_rewardParent && _rewardViewTemplate) {
        for (RewardCount& line : mission->Rewards()) {
            Engine::Entity& copy =
                Engine::Runtime::Current().Instantiate(*_rewardViewTemplate, &_rewardParent->GetEntity());
            if (auto* view = copy.GetComponent<RewardView>()) view->Init(line);
        }
    }
    const std::vector<ITask*> tasks = mission->Tasks();
    // Later tasks are not shown: of three tasks the view gets the first, and with none it keeps
    // its content.
    if (_taskView && !tasks.empty()) _taskView->Init(tasks.front());
    mission->PrepareFirstTask();
}

void MissionPopup::ShowRequirements(IMission& mission) {
    if (!_requrimentViewParent) return;
    Engine::Entity& parent = _requrimentViewParent->GetEntity();
    const std::vector<IRequirement*> requirements = mission.Requirements();
    if (requirements.empty()) {
        // Hiding the parent is enough here: rows of an earlier mission stay under it unseen and
        // are destroyed once a mission with requirements is shown.
        parent.SetActive(false);
        return;
    }
    parent.SetActive(true);
    GameCore::TransformExtensions::DestroyAllChilds(*_requrimentViewParent);
    for (IRequirement* requirement : requirements) {
        // A kind no template shows is left out rather than breaking the rest of the offer.
        Engine::Entity* original = _requrimentViewFactory.GetTemplate(requirement);
        if (!original) continue;
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(*original, &parent);
        // A copy without a requirement view stays in the list unfilled.
        if (auto* view = copy.GetComponent<IRequirementView>()) view->Init(requirement);
    }
}

void MissionPopup::Yes() {
    _onConfirmeMission.Invoke(_mission.Get());
}

void MissionPopup::OnClose() {
    // Requirement rows are left alone, since ShowRequirements clears or hides them for the next
    // mission.
    if (_rewardParent) GameCore::TransformExtensions::DestroyAllChilds(*_rewardParent);
}

}  // namespace QuestEngine
