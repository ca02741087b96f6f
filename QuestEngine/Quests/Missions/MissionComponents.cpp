/*
 * Small components that react to a mission's start, its completion or its stored success. Some
 * subscribe to the mission's events and take themselves off again when the event arrives; others
 * are called through wiring or check the saved flag. Those that work on a trigger set find their
 * mission by looking up the hierarchy.
 */
#include "QuestEngine/Quests/Missions/MissionComponents.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/Quests/Missions/AMission.h"

namespace QuestEngine {

void ActiveDeaciveMissionHelper::Woken() {
    _entityActivatorDeactivator = GetEntity().GetComponent<GameCore::EntityActivatorDeactivator>();
}

// AMission calls this at every StartMission, so the listeners that drop themselves below are added
// afresh for the next run.
void ActiveDeaciveMissionHelper::Init(IMission* mission) {
    mission->OnMissionStartedWiredAction().AddListener(this, &ActiveDeaciveMissionHelper::OnStarted);
    mission->OnMissionCompleteWiredAction().AddListener(this, &ActiveDeaciveMissionHelper::OnCompleted);
}

void ActiveDeaciveMissionHelper::OnStarted(IMission* mission) {
    mission->OnMissionStartedWiredAction().RemoveListener(this, &ActiveDeaciveMissionHelper::OnStarted);
    // Needs an EntityActivatorDeactivator on this same entity, where Woken looked for it.
    _entityActivatorDeactivator->Active();
}

void ActiveDeaciveMissionHelper::OnCompleted(IMission* mission) {
    mission->OnMissionCompleteWiredAction().RemoveListener(this, &ActiveDeaciveMissionHelper::OnCompleted);
    _entityActivatorDeactivator->Deactive();
}

void CompleteMission::Describe(Engine::Type<CompleteMission>& type) {
    type.Operation("Get", &CompleteMission::Get);
}

void CompleteMission::Get(IMission* mission) {
    // Raises completion alone: no success is stored or reported by this call.
    if (mission) mission->CompleteMision();
}

// Data may call: OnMissionComplete.
void CompletedMissionController::Describe(Engine::Type<CompletedMissionController>& type) {
    type.Field("_missionTriggers", &CompletedMissionController::_missionTriggers)
        .Operation("OnMissionComplete", &CompletedMissionController::OnMissionComplete);
}

// Collected first and removed after the pass, so the set is not changed while it is walked.
void CompletedMissionController::OnMissionComplete() {
    _missionTriggers->ForEach([this](Engine::Transform* trigger) {
        AMission* mission = trigger->GetEntity().GetComponentInParent<AMission>();
        // A trigger with no AMission above it, or one whose mission has not succeeded yet, stays
        // in the set.
        if (mission && mission->Completed()) _fromDelete.emplace_back(trigger);
    });
    for (const Engine::Ref<Engine::Transform>& trigger : _fromDelete) {
        if (trigger) _missionTriggers->Remove(trigger.Get());
    }
    // The list is a member, so it is emptied here to keep old triggers out of the next pass.
    _fromDelete.clear();
}

void ShowMissionNonCompleteHelper::Describe(Engine::Type<ShowMissionNonCompleteHelper>& type) {
    type.Field("_missionTriggersSet", &ShowMissionNonCompleteHelper::_missionTriggersSet);
}

void ShowMissionNonCompleteHelper::Woken() {
    _mission = GetEntity().GetComponentInParent<IMission>();
    if (_mission)
        _mission->OnMissionCompleteWiredAction().AddListener(this,
                                                             &ShowMissionNonCompleteHelper::OnCompleted);
}

void ShowMissionNonCompleteHelper::FirstFrame() {
    // Woken listens only for completions still to come. A success stored in an earlier session
    // raises no event, so the flag is read here.
    if (_mission && _mission->Completed()) Leave();
}

void ShowMissionNonCompleteHelper::OnCompleted(IMission* mission) {
    mission->OnMissionCompleteWiredAction().RemoveListener(this, &ShowMissionNonCompleteHelper::OnCompleted);
    Leave();
}

void ShowMissionNonCompleteHelper::Leave() {
    _missionTriggersSet->Remove(&GetTransform());
}

}  // namespace QuestEngine
