/*
 * Starts a mission and passes its events on to handlers wired to this component. Mission events
 * come through listeners that RelayComplete removes, while task events come through handlers given
 * to the mission at its start. Both end in the events declared on this class, so wiring need not
 * know which mission runs.
 */
#include "QuestEngine/Quests/Missions/MissionsSystem.h"

namespace QuestEngine {

// Data may call: StartMission(mission).
void MissionsSystem::Describe(Engine::Type<MissionsSystem>& type) {
    type.Field("_onMissionStarted", &MissionsSystem::_onMissionStarted)
        .Field("_onMissionProgress", &MissionsSystem::_onMissionProgress)
        .Field("_onMissionSuccess", &MissionsSystem::_onMissionSuccess)
        .Field("_onMissionFailed", &MissionsSystem::_onMissionFailed)
        .Field("_onMissionComplete", &MissionsSystem::_onMissionComplete)
        .Field("_onTaskStarted", &MissionsSystem::_onTaskStarted)
        .Field("_onTaskProgress", &MissionsSystem::_onTaskProgress)
        .Field("_onTaskSuccess", &MissionsSystem::_onTaskSuccess)
        .Field("_onTaskFailed", &MissionsSystem::_onTaskFailed)
        .Field("_onTaskComplete", &MissionsSystem::_onTaskComplete)
        .Operation("StartMission", &MissionsSystem::StartMission);
}

void MissionsSystem::StartMission(IMission* mission) {
    if (!mission) return;
    // Set before anything is raised, so a handler can already read CurrentMission. Completion does
    // not clear it.
    _currentMission = mission;
    // Listen before the mission's StartMission: it raises the started event inside that call, and
    // an EmptyMission its success and completion too.
    mission->OnMissionStartedWiredAction().AddListener(this, &MissionsSystem::RelayStarted);
    mission->OnMissionProgressWiredAction().AddListener(this, &MissionsSystem::RelayProgress);
    mission->OnMissionSuccessWiredAction().AddListener(this, &MissionsSystem::RelaySuccess);
    mission->OnMissionFailedWiredAction().AddListener(this, &MissionsSystem::RelayFailed);
    mission->OnMissionCompleteWiredAction().AddListener(this, &MissionsSystem::RelayComplete);
    // The handlers hold only this component's handle, so they fall silent once it is gone.
    Engine::Ref<MissionsSystem> self(this);
    // Takes a pointer to one of the task events and makes the handler that raises it, so one
    // lambda serves the five kinds of task event.
    auto relay = [self](WiredEventITask MissionsSystem::*event) {
        return [self, event](ITask* task) {
            if (MissionsSystem* system = self.Get()) (system->*event).Invoke(task);
        };
    };
    mission->StartMission(relay(&MissionsSystem::_onTaskStarted), relay(&MissionsSystem::_onTaskProgress),
                          relay(&MissionsSystem::_onTaskSuccess), relay(&MissionsSystem::_onTaskFailed),
                          relay(&MissionsSystem::_onTaskComplete));
}

// Lets go of the mission it is given, not of _currentMission, because a handler of the event
// raised first may have started another. The task handlers stay with the mission, so after a
// success the last task's completion is still relayed later than the mission's.
void MissionsSystem::RelayComplete(IMission* mission) {
    _onMissionComplete.Invoke(mission);
    mission->OnMissionStartedWiredAction().RemoveListener(this, &MissionsSystem::RelayStarted);
    mission->OnMissionProgressWiredAction().RemoveListener(this, &MissionsSystem::RelayProgress);
    mission->OnMissionSuccessWiredAction().RemoveListener(this, &MissionsSystem::RelaySuccess);
    mission->OnMissionFailedWiredAction().RemoveListener(this, &MissionsSystem::RelayFailed);
    mission->OnMissionCompleteWiredAction().RemoveListener(this, &MissionsSystem::RelayComplete);
}

}  // namespace QuestEngine
