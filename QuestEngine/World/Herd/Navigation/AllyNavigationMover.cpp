#include "QuestEngine/World/Herd/Navigation/AllyNavigationMover.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Time.h"

namespace QuestEngine {

// What data may call:
//   SetTarget(transform)   the transform to walk to
//   FixAgentPosition()     also the delayed call of a marker that is off the mesh
//   ValidateNamvMesh()     the by-hand check of the scene's mesh

namespace {
constexpr float shortestWalk = 0.5f;
}

void AllyNavigationMover::Describe(Engine::Type<AllyNavigationMover>& type) {
    type.Field("_player", &AllyNavigationMover::_player)
        .Operation("SetTarget", &AllyNavigationMover::SetTarget)
        .Property("DistanceToTarget", &AllyNavigationMover::DistanceToTarget)
        .Property("TimeToTarget", &AllyNavigationMover::TimeToTarget)
        .Operation("FixAgentPosition", &AllyNavigationMover::FixAgentPosition)
        .Operation("ValidateNamvMesh", &AllyNavigationMover::ValidateNamvMesh);
}

void AllyNavigationMover::Woken() {
    _agent = GetEntity().GetComponent<Engine::NavMeshAgent>();
}

void AllyNavigationMover::EveryFrame() {
    if (!_currentTarget) return;
    if (!_agent->IsEnabled() || !_agent->IsOnNavMesh() || _fixingAgent) {
        // Off the mesh the agent cannot be steered; it waits switched off for the fix. Until the fix
        // has run, each frame asks for it again.
        _agent->SetEnabled(false);
        _fixingAgent = true;
        Invoke("FixAgentPosition", Engine::Time::DeltaTime());
        return;
    }
    _agent->SetDestination(_currentTarget->Position());
}

void AllyNavigationMover::FixAgentPosition() {
    _agent->SetEnabled(true);
    const auto nearest = Engine::NavMesh::SamplePosition(
        _player->Position(), std::numeric_limits<float>::max(), Engine::NavMesh::AllAreas);
    if (nearest) _agent->Warp(nearest->position);
    _fixingAgent = false;
}

float AllyNavigationMover::DistanceToTarget() const {
    const Engine::Vector3 to = _currentTarget ? _currentTarget->Position() : Engine::Vector3(0);
    Engine::NavMeshPath path;
    if (!Engine::NavMesh::CalculatePath(GetTransform().Position(), to, Engine::NavMesh::AllAreas, path))
        return 0;
    return path.Length();
}

float AllyNavigationMover::TimeToTarget() const {
    return std::max(DistanceToTarget() / _agent->Speed(), shortestWalk);
}

void AllyNavigationMover::ValidateNamvMesh() {
    Engine::Entity& target = GetEntity().GetScene()->CreateEntity("Target");
    const Engine::Vector3 probe(100, 20, 100);
    const auto found = Engine::NavMesh::SamplePosition(probe, 500, 1);
    if (!found) {
        Engine::Log::Error("No walkable navigation mesh within 500 m of (100, 20, 100)", Path());
        return;
    }
    target.GetTransform().SetPosition(found->position);
    target.AddComponent<Engine::NavMeshAgent>();
}

}  // namespace QuestEngine
