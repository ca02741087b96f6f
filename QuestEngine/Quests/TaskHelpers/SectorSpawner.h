#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/Quests/TaskHelpers/HelperTimers.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"

namespace QuestEngine {

/// Helps a counting task along: when the player is far from every target it spawns what is left
/// to count in a sector ahead of the player, nearer the closer the task is to its end. It does so
/// shortly after the start, then every `_timeFromEndTask` seconds, and after each step of the task.
class SectorSpawner : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<SectorSpawner>& type);

    void Woken() override { _sqrRadius = _radius * _radius; }
    void Init(ITask* task) override;

private:
    void OnTaskProgress(ITask* task);
    void OnTaskComplete(ITask* task);
    void HelpSpawn();
    void Spawn(int count, float radiusShare);
    /// A point on the mesh ahead of the player within the share of the radius; none when no draw
    /// found one.
    std::optional<glm::vec3> SpawnPoint(float radiusShare) const;

    /// Draws of a spawn point before that copy is given up: each passes the sector test one time
    /// in four, so a hundred all fail only where the mesh is missing.
    static constexpr int maxDraws = 100;

    GameCore::TransformReference _player;
    Engine::Ref<Engine::Template> _template;
    /// Half the sector's angle, in degrees.
    float _angle = 60;
    float _radius = 10;
    int _count = 10;
    /// Seconds between help spawns.
    float _timeFromEndTask = 60;
    float _sqrRadius = 0;
    Engine::Ref<ACountTask> _countTask;
    RepeatingCall _helpSpawn;
};

}  // namespace QuestEngine
