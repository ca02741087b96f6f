#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Services/Actions/DelayAction.h"
#include "QuestEngine/Quests/Missions/IMission.h"

namespace QuestEngine {

/// Switches the entities of its entity's activator on when its mission starts and off when it
/// completes, once for each Init.
class ActiveDeaciveMissionHelper : public Engine::Component, public IMissionHelper {
public:
    static void Describe(Engine::Type<ActiveDeaciveMissionHelper>&) {}

    void Woken() override;
    void Init(IMission* mission) override;

private:
    void OnStarted(IMission* mission);
    void OnCompleted(IMission* mission);

    Engine::Ref<GameCore::EntityActivatorDeactivator> _entityActivatorDeactivator;
};

/// Completes the mission an event hands it, for wiring.
class CompleteMission : public Engine::Component {
public:
    static void Describe(Engine::Type<CompleteMission>& type);
    void Get(IMission* mission);
};

/// Drops from a set the triggers whose mission has ever succeeded.
class CompletedMissionController : public Engine::Component {
public:
    static void Describe(Engine::Type<CompletedMissionController>& type);
    void OnMissionComplete();

private:
    Engine::Ref<GameCore::TransformRuntimeSet> _missionTriggers;
    std::vector<Engine::Ref<Engine::Transform>> _fromDelete;
};

/// Takes its own transform out of the trigger set once its mission has succeeded, or when that
/// mission next completes in any way.
class ShowMissionNonCompleteHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<ShowMissionNonCompleteHelper>& type);

    void Woken() override;
    void FirstFrame() override;

private:
    void OnCompleted(IMission* mission);
    void Leave();

    Engine::Ref<GameCore::TransformRuntimeSet> _missionTriggersSet;
    Engine::Ref<IMission> _mission;
};

}  // namespace QuestEngine
