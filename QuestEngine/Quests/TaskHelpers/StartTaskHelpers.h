#pragma once
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Services/Popups/FadeInOut.h"
#include "GameCore/Services/Timers/OnTicksTimer.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"

namespace CreatureAI {
class CreatureAISystem;
}

namespace QuestEngine {

/// Puts one transform where another stands, turned as it is.
struct TransformFromToSetter {
    static void Describe(Engine::Type<TransformFromToSetter>& type);
    void Set() const;

    GameCore::TransformReference _from;
    GameCore::TransformReference _to;
};

/// The start of a race on a waypoints task: behind a covered screen the racers go to their start,
/// and three seconds after the screen clears the race is on.
class WaypointStartTaskHelper : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<WaypointStartTaskHelper>& type);

    void Init(ITask* task) override;

private:
    void OnTaskStarted(ITask* task);
    void OnTaskComplete(ITask* task);

    Engine::Ref<GameCore::FadeInOut> _fadeInOut;
    Engine::Ref<GameCore::OnTicksTimer> _timer;
    std::vector<TransformFromToSetter> _runersAndPoints;
    GameCore::WiredEventBool _rideReady;
    GameCore::WiredEvent OnStart;
    Engine::Ref<WaypointsTask> _task;
};

/// The start of a fight on a kill task: the enemy stands idle while the screen is covered and
/// everyone goes to their start, and three seconds after it clears the enemy attacks the player.
class FigthStartTaskHelper : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<FigthStartTaskHelper>& type);

    void Init(ITask* task) override;

private:
    void OnTaskStarted(ITask* task);
    void OnTaskComplete(ITask* task);

    Engine::Ref<GameCore::FadeInOut> _fadeInOut;
    Engine::Ref<GameCore::OnTicksTimer> _timer;
    Engine::Ref<GameCore::TransformVariable> _player;
    Engine::Ref<CreatureAI::CreatureAISystem> _enemy;
    Engine::Ref<Engine::Transform> _enemyStartPoint;
    std::vector<TransformFromToSetter> _fighterAndPoints;
    GameCore::WiredEventBool _fightReady;
    Engine::Ref<KillTask> _task;
};

}  // namespace QuestEngine
