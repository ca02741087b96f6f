#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Missions/IMission.h"

namespace QuestEngine {

/// The scene's one place to wire to whatever mission runs: it starts a mission and raises every
/// mission and task event of it again on its own events, until that mission completes.
class MissionsSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionsSystem>& type);

    void StartMission(IMission* mission);
    /// The mission last started; null before.
    IMission* CurrentMission() const { return _currentMission.Get(); }

private:
    void RelayStarted(IMission* mission) { _onMissionStarted.Invoke(mission); }
    void RelayProgress(IMission* mission) { _onMissionProgress.Invoke(mission); }
    void RelaySuccess(IMission* mission) { _onMissionSuccess.Invoke(mission); }
    void RelayFailed(IMission* mission) { _onMissionFailed.Invoke(mission); }
    /// Raises the system's own event, then lets go of that mission.
    void RelayComplete(IMission* mission);

    Engine::Ref<IMission> _currentMission;
    WiredEventIMission _onMissionStarted;
    WiredEventIMission _onMissionProgress;
    WiredEventIMission _onMissionSuccess;
    WiredEventIMission _onMissionFailed;
    WiredEventIMission _onMissionComplete;
    WiredEventITask _onTaskStarted;
    WiredEventITask _onTaskProgress;
    WiredEventITask _onTaskSuccess;
    WiredEventITask _onTaskFailed;
    WiredEventITask _onTaskComplete;
};

}  // namespace QuestEngine
