/*
 * Places copies of a template on the navigation mesh in front of the player while a counting task
 * runs. Init hooks the task's events and starts a repeating timer; both routes lead to HelpSpawn,
 * which turns the task's counts and progress into a number of copies and a share of the radius.
 * Only the event route tests how far the targets are. Completion unhooks the events and stops the
 * timer.
 */
#include "QuestEngine/Quests/TaskHelpers/SectorSpawner.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {
namespace {

/// The first navigation area: the walkable land.
constexpr int walkableMask = 1;

}  // namespace

void SectorSpawner::Describe(Engine::Type<SectorSpawner>& type) {
    using Self = SectorSpawner;
    type.Field("_player", &Self::_player)
        .Field("_template", &Self::_template)
        .Field("_angle", &Self::_angle)
        .Field("_radius", &Self::_radius)
        .Field("_count", &Self::_count)
        .Field("_timeFromEndTask", &Self::_timeFromEndTask);
}

void SectorSpawner::Init(ITask* task) {
    // Any other kind of task leaves the helper idle. Handlers and timer are set up only after this
    // cast succeeds, so they use _countTask without testing it.
    _countTask = dynamic_cast<ACountTask*>(task);
    if (!_countTask) return;
    task->OnTaskCompleteWiredAction().Add(this, &SectorSpawner::OnTaskComplete);
    task->OnTaskProgressWiredAction().Add(this, &SectorSpawner::OnTaskProgress);
    _helpSpawn.Start(*this, TwoFrameTimes(), _timeFromEndTask, [this] { HelpSpawn(); });
}

void SectorSpawner::OnTaskProgress(ITask*) {
    const glm::vec3 player = _player.Value()->Position();
    const GameCore::TransformRuntimeSet* targets = _countTask->Targets();
    // A task without a target set counts as far. At radius 10 a target 8 units away gives 64,
    // which is not above 100, so nothing is spawned.
    const bool allFar = !targets || targets->TrueForAll([&](Engine::Transform* target) {
        return Engine::SqrMagnitude(target->Position() - player) > _sqrRadius;
    });
    if (allFar) HelpSpawn();
}

void SectorSpawner::OnTaskComplete(ITask* task) {
    // Each start of a counting task runs Init again, and a handler left in place would then run
    // twice.
    task->OnTaskCompleteWiredAction().Remove(this, &SectorSpawner::OnTaskComplete);
    task->OnTaskProgressWiredAction().Remove(this, &SectorSpawner::OnTaskProgress);
    _helpSpawn.Cancel();
}

void SectorSpawner::HelpSpawn() {
    const ACountTask& task = *_countTask;
    // At progress 0.25 the share is 0.75, so a radius of 10 keeps the offsets within 7.5 units.
    Spawn(task.Count() - task.CurrentCount(), 1 - task.Progress()->Value());
}

void SectorSpawner::Spawn(int count, float radiusShare) {
    for (int i = 0; i < count; ++i) {
        const std::optional<glm::vec3> point = SpawnPoint(radiusShare);
        if (!point) {
            Engine::Log::Warning("found no place on the mesh ahead of the player for a copy", Path());
            continue;
        }
        Engine::Entity& copy = Engine::Runtime::Current().Instantiate(_template->Root());
        copy.GetTransform().SetPosition(*point);
        copy.GetTransform().SetRotation(Engine::QuaternionIdentity());
    }
}

std::optional<glm::vec3> SectorSpawner::SpawnPoint(float radiusShare) const {
    const Engine::Transform& player = *_player.Value();
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    for (int draw = 0; draw < maxDraws; ++draw) {
        const glm::vec3 offset = random.InsideUnitSphere() * _radius * radiusShare;
        // Draws fill a whole sphere, so those outside the sector are thrown away; a miss on the
        // mesh uses up a draw too.
        if (Engine::Angle(player.Forward(), offset) > _angle) continue;
        if (auto hit = Engine::NavMesh::SamplePosition(player.Position() + offset, _radius + 1, walkableMask))
            return hit->position;
    }
    return std::nullopt;
}

}  // namespace QuestEngine
